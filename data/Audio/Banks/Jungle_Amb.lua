return require("kit.sound").ambience("Jungle_Amb")
