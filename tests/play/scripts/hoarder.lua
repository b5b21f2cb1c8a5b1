-- Buys all that it can until it is killed: diamonds from the platform's store, coins for diamonds, silver gear packs,
-- card packs and heroes. Whenever the server has acknowledged a purchase it says what it holds, and after each start
-- or reload it says who it is and what it found. Before each purchase it says what it buys.
local start = require "start"
local backstage = class("Backstage")

-- The heroes that coins buy. The first hero is a gift, whichever it is.
local HEROES = { "farah", "mike", "ari", "izel", "cro", "irsa", "cleo", "bryn", "dutch" }

local function holdings() return backstage.Holdings() end

local function balance(id)
  return tonumber(holdings():match('"' .. id .. '":(%-?%d+)')) or 0
end

local function owns(hero) return balance("character_" .. hero) > 0 end

--- Opens the store's page and taps the tile. False when the page or the tile is not there to tap.
local function tap_tile(page, tile)
  for _, control in ipairs { "Shop/Button_Currency", page, tile } do
    if not can_tap(control) then return false end
    tap(control)
    wait(0.6)
  end
  return true
end

local PURCHASES = {
  diamonds = function() return tap_tile("DiamondsSelect", "Diamonds/TabItem#5") end,
  coins = function() return tap_tile("CoinsSelect", "Coins/TabItem#4") end,
  gear = function() return tap_tile("GearSelect", "Gear/TabItem#6") end,
  cards = function()
    backstage.Buy("booster_pack_3")
    return true
  end,
  hero = function()
    for _, hero in ipairs(HEROES) do
      if not owns(hero) then
        backstage.Buy("character_" .. hero)
        return true
      end
    end
    return false
  end,
}

local function choose()
  if balance("diamonds") < 100 then return "diamonds" end
  if balance("coins") < 1500 then return "coins" end
  local kinds = { "gear", "cards", "hero", "coins", "diamonds" }
  return kinds[math.random(#kinds)]
end

local function buy(kind)
  local errors = seen("ERROR_THROWN")
  print("buying: " .. kind)
  if not PURCHASES[kind]() then return end
  wait(0.3)
  wait_until(backstage.IsBackendIdle, 120, "the server's answer")
  if seen("ERROR_THROWN") == errors and not backstage.AreChangesWaiting() then
    print("acknowledged: " .. holdings())
  end
end

--- Closes the store at once, since a stray tap there would buy something more.
local function leave_store()
  wait_until(function()
    return visible("GenericDialog") or visible("ChestReward") or can_tap("ShopOverlay/Button_Close")
      or not visible("ShopOverlay")
  end, 10, "the store at rest")
  if visible("GenericDialog") then return end
  if visible("ChestReward") then
    tap_at(0.5, 0.5)
    wait(1)
  end
  if can_tap("ShopOverlay/Button_Close") then tap("ShopOverlay/Button_Close") end
  wait(0.6)
end

local boots = 0
while true do
  start.grope_home()
  if seen("GAME_BOOT_COMPLETE") > boots then
    boots = seen("GAME_BOOT_COMPLETE")
    print(("found: %s as %s"):format(holdings(), class("User").Current.id))
  end
  buy(choose())
  leave_store()
  if visible("GenericDialog") then print("reloading") end
end
