return require("kit.progress").reward "coins"
