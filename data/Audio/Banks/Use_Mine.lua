return require("kit.sound").placed("Use_Mine")
