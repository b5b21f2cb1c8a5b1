return require("kit.sound").placed_loop("StoneMoveLoop")
