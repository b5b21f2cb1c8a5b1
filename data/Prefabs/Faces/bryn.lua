return require("kit.rig").faces "bryn"
