return require("kit.sound").placed("TrapSpikes")
