return require("kit.sound").placed("Pet_Jump", { minDistance = 1, maxDistance = 14 })
