-- What things cost and what play pays. A race brings about 75 coins, and a diamond is worth about 40.
-- The first card pack is due after two races, a second hero after about eight, and nothing needs real money.

MARKET_STORE_VERSION = 1

Currency { ItemID = "coins", Category = "currency" }
Currency { ItemID = "diamonds", Category = "currency" }

local function coins(amount) return { ItemID = "coins", Amount = amount } end
local function diamonds(amount) return { ItemID = "diamonds", Amount = amount } end

-- Heroes and pets. The first of each is a gift.

local function forLife(category, id, price)
  LifetimeItem { ItemID = category .. "_" .. id, Category = category, CurrencyID = price.ItemID, Price = price.Amount }
end

forLife("character", "dutch", coins(800))
forLife("character", "farah", coins(800))
forLife("character", "mike", coins(800))
forLife("character", "ari", coins(800))
forLife("character", "izel", coins(1500))
forLife("character", "cro", coins(2000))
forLife("character", "irsa", coins(2500))
forLife("character", "cleo", coins(3000))
forLife("character", "bryn", coins(4000))
forLife("character", "ragnar", diamonds(60))
forLife("character", "imhotep", diamonds(80))
forLife("character", "anubis", diamonds(120))

forLife("pet", "wolf", coins(500))
forLife("pet", "tiger", coins(500))
forLife("pet", "triceratops", coins(1800))
forLife("pet", "polar_bear", coins(2800))
forLife("pet", "sphinx", diamonds(50))
forLife("pet", "black_panther", diamonds(90))

-- Card packs and gear slots

ConsumableItem { ItemID = "booster_pack_3", Category = "cardpack", CurrencyID = "coins", Price = 150 }
ConsumableItem { ItemID = "booster_pack_6", Category = "cardpack", CurrencyID = "coins", Price = 300 }
ConsumableItem { ItemID = "booster_pack_9", Category = "cardpack", CurrencyID = "diamonds", Price = 12 }
ConsumableItem { ItemID = "unlock_gear_slot", Category = "gearslot", CurrencyID = "diamonds", Price = 10 }

-- Coins for diamonds, and diamonds from the platform's store

local function coinPack(id, amount, price)
  CurrencyPack {
    ItemID = id, Category = "coins", ItemCurrencyID = "coins", Amount = amount, CurrencyID = "diamonds", Price = price,
  }
end

coinPack("coins_small", 200, 5)
coinPack("coins_medium", 650, 15)
coinPack("coins_large", 1800, 40)
coinPack("coins_huge", 5000, 100)

local function diamondPack(id, amount, price)
  VirtualCurrencyPack { ItemID = id, ProductID = id, CurrencyID = "diamonds", Amount = amount, DefaultPrice = price }
end

diamondPack("diamonds_small", 20, 0.99)
diamondPack("diamonds_medium", 65, 2.99)
diamondPack("diamonds_large", 120, 4.99)
diamondPack("diamonds_huge", 260, 9.99)

-- Gear packs. Rarity weighs common, rare and legendary. A pack's gear sells for less than the pack costs.

GearPack {
  ItemID = "gear_confidence_pack", CurrencyID = "ads", Cards = 2, BypassTierGate = true,
  Gear = { { Count = 1, Rarity = { 1 } } },
}
GearPack {
  ItemID = "gear_ad_pack", CurrencyID = "ads",
  Gear = { { Count = 1, Rarity = { 80, 19, 1 } } },
}
GearPack {
  ItemID = "gear_wooden_pack", CurrencyID = "coins", Price = 250, Cards = 1,
  Gear = { { Count = 1, Rarity = { 80, 19, 1 } }, { Count = 1, Rarity = { 1 }, Chance = 30 } },
}
GearPack {
  ItemID = "gear_silver_pack", CurrencyID = "coins", Price = 700, Cards = 3,
  Gear = { { Count = 1, Rarity = { 0, 90, 10 } }, { Count = 1, Rarity = { 70, 30 } } },
}
GearPack {
  ItemID = "gear_golden_pack", CurrencyID = "diamonds", Price = 30, Cards = 4,
  Gear = { { Count = 1, Rarity = { 0, 60, 40 } }, { Count = 1, Rarity = { 0, 1 } }, { Count = 1, Rarity = { 60, 40 } } },
}
GearPack {
  ItemID = "gear_legendary_pack", CurrencyID = "diamonds", Price = 60, Cards = 6, BypassTierGate = true,
  Gear = { { Count = 1, Rarity = { 0, 0, 1 } }, { Count = 2, Rarity = { 0, 85, 15 } } },
}

-- Rewards

Reward { ItemID = "start_reward", Gifts = { coins(100), diamonds(5) } }
Reward { ItemID = "facebook_connect", Gifts = { diamonds(10) } }
Reward { ItemID = "watch_ad", Gifts = { coins(50) } }
Reward { ItemID = "diamond_pack_ads", Gifts = { diamonds(2) } }
Reward { ItemID = "place_1", Gifts = { coins(120), diamonds(1) } }
Reward { ItemID = "place_2", Gifts = { coins(80) } }
Reward { ItemID = "place_3", Gifts = { coins(50) } }

-- A reward with one gift for each number from `first` to `last`.
local function ladder(id, first, last, giftFor)
  local gifts = {}
  for n = first, last do
    local gift = giftFor(n)
    gift.Level = tostring(n)
    gifts[#gifts + 1] = gift
  end
  Reward { ItemID = id, Gifts = gifts }
end

ladder("level", 2, 200, function(level)
  if level % 5 == 0 then return diamonds(math.min(5 + level, 30)) end
  return coins(math.min(40 + 15 * level, 600))
end)

-- Every third league opens a new master league. A league pays again each time it is re-entered, so these stay small.
ladder("league", 1, 21, function(league)
  if league % 3 == 0 then return diamonds(4 + league // 3) end
  return coins(60 + 10 * league)
end)

-- Special offers, one at a time. Their texts are the terms <id>_title and <id>_info.

MINIMUM_PROMOTION_REFRESH_TIME = 8 * 3600
PROMOTIONS_START_AT_SESSION = 2

local function offer(id, fields)
  fields.ID, fields.IAP_ID, fields.Title, fields.Info = id, id, id .. "_title", id .. "_info"
  Promotion(fields)
end

local function some(amount, id) return { ID = id, Amount = amount, AmountType = "random" } end
local function one(id) return { ID = id, Amount = 1 } end

offer("promo_starter", {
  Priority = 400, Discount = 70, SinglePurchase = true,
  Contents = { some(500, "coins"), some(15, "diamonds"), some(6, "scrolls") },
})
offer("promo_jungle", {
  Discount = 50, SinglePurchase = true,
  Contents = { one("character_cro"), one("pet_triceratops") },
})
offer("promo_pharaoh", {
  Discount = 60, SinglePurchase = true,
  Contents = { one("character_cleo"), one("pet_sphinx"), some(10, "diamonds") },
})
offer("promo_northern", {
  Discount = 55, SinglePurchase = true,
  Contents = { one("character_bryn"), one("pet_polar_bear"), some(1, "gear") },
})
offer("promo_library", {
  Priority = 60, Discount = 40, Expire = 6 * 3600,
  Contents = { { ID = "scrolls", Amount = 1, AmountType = "all" } },
})
offer("promo_outfitter", {
  Priority = 80, Discount = 45, Expire = 12 * 3600,
  Contents = { some(3, "gear"), some(300, "coins") },
})
