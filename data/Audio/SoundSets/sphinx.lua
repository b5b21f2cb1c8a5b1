return require("kit.sound").pet_set("sphinx", "SPAWNSPHYNX")
