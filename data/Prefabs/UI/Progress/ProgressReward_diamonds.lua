return require("kit.progress").reward "diamonds"
