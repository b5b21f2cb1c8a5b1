return require("kit.sound").flat("MoveWisp")
