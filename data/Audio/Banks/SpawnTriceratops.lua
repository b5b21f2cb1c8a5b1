return require("kit.sound").placed("SpawnTriceratops")
