return require("kit.sound").placed("Use_Shield")
