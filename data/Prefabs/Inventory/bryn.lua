return require("kit.rig").hero "bryn"
