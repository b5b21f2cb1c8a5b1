return require("kit.sound").placed("Freeze")
