return require("kit.sound").placed("Character_Land", { minDistance = 1, maxDistance = 14 })
