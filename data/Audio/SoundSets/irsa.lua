return require("kit.sound").hero_set("irsa")
