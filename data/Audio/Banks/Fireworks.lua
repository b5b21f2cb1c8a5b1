return require("kit.sound").placed("Fireworks", { minDistance = 8, maxDistance = 45 })
