return require("kit.sound").placed("SpeedUp_Pad")
