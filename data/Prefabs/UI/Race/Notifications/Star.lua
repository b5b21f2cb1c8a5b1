return require("kit.hud").message("Notification_Star", "ui/icon_star", "#ffd83d")
