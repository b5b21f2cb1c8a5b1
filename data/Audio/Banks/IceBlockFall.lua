return require("kit.sound").placed("IceBlockFall")
