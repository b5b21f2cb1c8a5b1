return require("kit.hud").message("Notification_StarStolen", "icons/status/icon_status_stars_steal", "#ff8a6b")
