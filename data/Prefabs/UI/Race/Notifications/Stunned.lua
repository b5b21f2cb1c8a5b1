return require("kit.hud").message("Notification_Stunned", "icons/skills/icon_skill_bolas", "#ffb347")
