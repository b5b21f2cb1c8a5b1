return require("kit.sound").placed("SpawnPolarBear")
