return require("kit.hud").message("Notification_Poison", "icons/status/icon_status_poison", "#a5f04a")
