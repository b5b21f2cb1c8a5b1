return require("kit.hud").message("Notification_Revenant", "icons/status/icon_status_revenant", "#8ff5d8")
