return require("kit.sound").placed("GhostAppear")
