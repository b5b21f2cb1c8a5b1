-- The catalogue of the scene Test_Economy.
Currency { ItemID = "diamonds", Category = "currency" }
ConsumableItem { ItemID = "potion", Category = "supplies", CurrencyID = "diamonds", Price = 15 }
