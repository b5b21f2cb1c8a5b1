return require("kit.rig").faces "izel"
