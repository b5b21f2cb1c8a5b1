return require("kit.rig").pet "sphinx"
