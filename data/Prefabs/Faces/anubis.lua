return require("kit.rig").faces "anubis"
