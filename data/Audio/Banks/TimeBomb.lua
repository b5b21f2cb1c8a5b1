return require("kit.sound").placed("TimeBomb")
