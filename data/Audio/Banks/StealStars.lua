return require("kit.sound").flat("StealStars")
