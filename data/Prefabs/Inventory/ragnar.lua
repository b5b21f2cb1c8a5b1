return require("kit.rig").hero "ragnar"
