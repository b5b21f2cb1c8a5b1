return require("kit.rig").hero "farah"
