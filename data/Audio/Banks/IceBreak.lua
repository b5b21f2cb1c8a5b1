return require("kit.sound").placed("IceBreak")
