return require("kit.sound").placed("Pet_Step", { minDistance = 1, maxDistance = 14 })
