return require("kit.sound").placed("Mine_Explosion", { minDistance = 8, maxDistance = 45 })
