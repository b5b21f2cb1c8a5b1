return require("kit.rig").pet "polar_bear"
