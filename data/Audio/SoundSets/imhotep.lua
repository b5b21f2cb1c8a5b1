return require("kit.sound").hero_set("imhotep")
