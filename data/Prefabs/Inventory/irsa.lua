return require("kit.rig").hero "irsa"
