return require("kit.sound").pet_set("black_panther", "SPAWNBLACKPANTHER")
