return require("kit.rig").faces "cleo"
