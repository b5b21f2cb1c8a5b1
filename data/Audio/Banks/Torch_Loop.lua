return require("kit.sound").placed_loop("Torch_Loop", { maxDistance = 16 })
