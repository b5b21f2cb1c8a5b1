return require("kit.hud").message("Notification_Speed", "ui/icon_speed", "#ffd83d")
