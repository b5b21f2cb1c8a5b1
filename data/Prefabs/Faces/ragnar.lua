return require("kit.rig").faces "ragnar"
