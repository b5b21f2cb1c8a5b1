return require("kit.rig").hero "mike"
