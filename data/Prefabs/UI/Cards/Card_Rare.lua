return require("kit.cards").large("Card_Rare", "silver")
