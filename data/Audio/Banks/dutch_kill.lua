return require("kit.sound").voice("dutch_kill")
