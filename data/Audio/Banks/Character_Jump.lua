return require("kit.sound").placed("Character_Jump", { minDistance = 1, maxDistance = 14 })
