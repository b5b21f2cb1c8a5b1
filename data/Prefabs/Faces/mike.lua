return require("kit.rig").faces "mike"
