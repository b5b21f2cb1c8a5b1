return require("kit.rig").hero "cro"
