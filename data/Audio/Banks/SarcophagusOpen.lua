return require("kit.sound").placed("SarcophagusOpen")
