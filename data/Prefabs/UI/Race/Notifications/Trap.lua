return require("kit.hud").message("Notification_Trap", "icons/skills/icon_skill_hunting_trap", "#c8e06a")
