return require("kit.sound").placed("Hammer_Smash", { minDistance = 8, maxDistance = 45 })
