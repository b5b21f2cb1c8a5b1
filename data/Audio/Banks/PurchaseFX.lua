return require("kit.sound").flat("PurchaseFX")
