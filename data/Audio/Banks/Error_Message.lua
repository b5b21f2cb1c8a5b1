return require("kit.sound").flat("Error_Message")
