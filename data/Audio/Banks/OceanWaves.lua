return require("kit.sound").ambience("OceanWaves")
