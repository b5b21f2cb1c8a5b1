return require("kit.sound").placed("Shield_Disable")
