return require("kit.rig").pet "black_panther"
