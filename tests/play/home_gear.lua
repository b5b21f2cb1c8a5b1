-- Gear is worn, swapped, unlocked and sold, and every step is paid for once.
local start, home = require "start", require "home"

local function expect(worn, locked, spare)
  local found = table.concat({ home.gear() }, " ")
  assert(found == table.concat({ worn, locked, spare }, " "), "worn, locked and spare are " .. found)
end

local function add(id)
  game(("AddGear(%q)"):format(id))
  wait(1)
end

start.to_home()
home.press("GearItemButton", "SellButton")
local coins, price = home.coins(), tonumber(text("SellPrice"):match("%d+$"))
home.press("NoButton")
expect(0, 0, 1)
home.press("SellButton", "YesButton")
expect(0, 0, 0)
assert(home.coins() == coins + price and price > 0)
home.press("HeadSlot")
assert(find("GearBuyReminder").active, "an empty slot points to the store when nothing is spare")

add("gear_bandana")
add("gear_sandals")
home.press("GearItemButton", "EquipButton")
expect(1, 3, 1)

-- A second slot costs 10 diamonds, and a new player has 5.
home.press("GearItemButton", "EquipButton", "Button_Action")
assert(text("ShopOverlay/Text_Shop") == "Diamonds" and home.diamonds() == 5)
home.press("Diamonds/TabItem#3", "ShopOverlay/Button_Close", "EquipButton", "Button_Action")
expect(2, 2, 0)
assert(home.diamonds() == 5 + 65 - 10)

add("gear_horned_helm")
home.press("GearItemButton")
assert(text("EquipButtonTitle") == "Unlock")
home.press("EquipButton")
price = tonumber(text("UnlockSellPrice"):match("%d+$"))
home.press("YesUnlockButton")
assert(text("EquipButtonTitle") == "Wear" and home.diamonds() == 60 - price and price > 0)
home.press("EquipButton", "HeadSlot")
expect(2, 2, 1)
assert(text("ItemTitle") == "Horned Helm")

-- The card of a worn item closes with its hero.
home.press("CharacterPage/Next", "CharacterPage/Previous")
assert(not can_tap("EquipButton"))
home.press("FeetSlot", "EquipButton")
expect(1, 0, 2)
