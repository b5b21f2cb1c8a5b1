return require("kit.rig").pet "tiger"
