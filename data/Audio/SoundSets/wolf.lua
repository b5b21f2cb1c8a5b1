return require("kit.sound").pet_set("wolf", "SPAWN_WOLF")
