return require("kit.rig").hero "izel"
