return require("kit.cards").large("Card_Legendary", "gold")
