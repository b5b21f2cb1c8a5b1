return require("kit.sound").flat("Button_Tap")
