return require("kit.sound").pet_set("triceratops", "SPAWNTRICERATOPS")
