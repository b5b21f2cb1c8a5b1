return require("kit.rig").hero "dutch"
