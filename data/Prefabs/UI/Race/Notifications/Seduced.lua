return require("kit.hud").message("Notification_Seduced", "icons/status/icon_status_enchant", "#ff9ad1")
