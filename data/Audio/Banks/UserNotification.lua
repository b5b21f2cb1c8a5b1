return require("kit.sound").flat("UserNotification")
