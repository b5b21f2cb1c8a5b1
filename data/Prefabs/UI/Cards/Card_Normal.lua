return require("kit.cards").large("Card_Normal", "bronze")
