return require("kit.rig").faces "ari"
