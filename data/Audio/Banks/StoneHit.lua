return require("kit.sound").placed("StoneHit")
