return require("kit.sound").pet_set("tiger", "SPAWN_TIGER")
