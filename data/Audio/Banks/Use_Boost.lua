return require("kit.sound").placed("Use_Boost")
