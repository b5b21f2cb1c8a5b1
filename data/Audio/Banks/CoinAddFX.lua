return require("kit.sound").flat("CoinAddFX")
