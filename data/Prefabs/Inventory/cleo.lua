return require("kit.rig").hero "cleo"
