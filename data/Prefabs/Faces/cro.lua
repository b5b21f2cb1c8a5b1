return require("kit.rig").faces "cro"
