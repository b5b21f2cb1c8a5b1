return require("kit.rig").pet "triceratops"
