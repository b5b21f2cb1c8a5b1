return require("kit.sound").placed("Whistle")
