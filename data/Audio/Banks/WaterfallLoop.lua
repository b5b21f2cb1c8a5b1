return require("kit.sound").placed_loop("WaterfallLoop")
