return require("kit.rig").faces "farah"
