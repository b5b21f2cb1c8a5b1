return require("kit.sound").pet_set("polar_bear", "SPAWNPOLARBEAR")
