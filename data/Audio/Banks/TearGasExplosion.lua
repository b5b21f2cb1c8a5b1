return require("kit.sound").placed("TearGasExplosion")
