return require("kit.sound").placed("SpawnSphynx")
