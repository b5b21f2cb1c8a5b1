return require("kit.sound").placed("Use_Axe")
