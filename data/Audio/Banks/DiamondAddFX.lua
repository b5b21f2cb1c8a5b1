return require("kit.sound").flat("DiamondAddFX")
