return require("kit.sound").placed("Poison")
