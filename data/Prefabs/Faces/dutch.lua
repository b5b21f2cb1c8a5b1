return require("kit.rig").faces "dutch"
