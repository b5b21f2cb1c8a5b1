return require("kit.sound").placed("LeverSwitch")
