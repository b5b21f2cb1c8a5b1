return require("kit.cards").small "SmallCard"
