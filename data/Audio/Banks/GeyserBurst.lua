return require("kit.sound").placed("GeyserBurst")
