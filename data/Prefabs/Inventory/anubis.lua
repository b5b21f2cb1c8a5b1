return require("kit.rig").hero "anubis"
