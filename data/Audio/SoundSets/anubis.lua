return require("kit.sound").hero_set("anubis")
