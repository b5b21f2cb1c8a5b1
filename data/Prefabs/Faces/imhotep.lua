return require("kit.rig").faces "imhotep"
