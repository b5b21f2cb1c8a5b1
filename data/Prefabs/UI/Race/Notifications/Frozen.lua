return require("kit.hud").message("Notification_Frozen", "icons/skills/icon_skill_freeze", "#9fe6ff")
