return require("kit.hud").message("Notification_Displaced", "icons/status/icon_status_displace", "#d9a6ff")
