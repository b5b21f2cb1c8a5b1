return require("kit.sound").placed("Teleport")
