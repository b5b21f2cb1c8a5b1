return require("kit.hud").message("Notification_TapToBreakFree", "ui/pointer_hand", "#ffffff", true)
