return require("kit.hud").message("Notification_Invisible", "icons/skills/icon_skill_invisibility", "#d5e4ff")
