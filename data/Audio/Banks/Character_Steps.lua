return require("kit.sound").placed("Character_Steps", { minDistance = 1, maxDistance = 14 })
