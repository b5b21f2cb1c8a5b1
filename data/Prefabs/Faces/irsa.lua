return require("kit.rig").faces "irsa"
