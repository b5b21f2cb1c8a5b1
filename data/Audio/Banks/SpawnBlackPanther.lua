return require("kit.sound").placed("SpawnBlackPanther")
