return require("kit.hud").message("Notification_Warded", "icons/skills/icon_skill_shield", "#9fe6ff")
