return require("kit.sound").placed("Use_Ultimate_Weapon", { minDistance = 8, maxDistance = 45 })
