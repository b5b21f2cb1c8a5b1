return require("kit.rig").hero "imhotep"
