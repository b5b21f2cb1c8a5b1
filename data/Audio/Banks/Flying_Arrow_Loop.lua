return require("kit.sound").placed_loop("Flying_Arrow_Loop", { dopplerLevel = 1 })
