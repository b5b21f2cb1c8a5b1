return require("kit.sound").flat("Invisible")
