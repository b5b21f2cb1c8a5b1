return require("kit.rig").hero "ari"
