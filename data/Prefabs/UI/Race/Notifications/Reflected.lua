return require("kit.hud").message("Notification_Reflected", "icons/skills/icon_skill_mirror_skin", "#9fe6ff")
