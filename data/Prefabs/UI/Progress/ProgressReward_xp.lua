return require("kit.progress").reward "xp"
