return require("kit.rig").pet "wolf"
