return require("kit.sound").placed("Revive")
