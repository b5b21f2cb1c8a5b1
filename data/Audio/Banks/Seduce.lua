return require("kit.sound").flat("Seduce")
