return require("kit.sound").ambience("SnowAmb")
