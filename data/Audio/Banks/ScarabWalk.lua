return require("kit.sound").placed_loop("ScarabWalk", { maxDistance = 16 })
