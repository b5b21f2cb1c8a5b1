return require("kit.sound").placed("IceBlockHit")
