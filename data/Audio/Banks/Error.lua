return require("kit.sound").flat("Error")
