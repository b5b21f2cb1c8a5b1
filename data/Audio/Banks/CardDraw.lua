return require("kit.sound").flat("CardDraw")
