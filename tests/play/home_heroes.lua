-- Browsing, buying and choosing heroes and pets.
local start, home = require "start", require "home"

local function onShow() return text("CharacterPage/Text_CharacterName") end
local function current(field) return game("return User.Current." .. field) end

start.to_home()
assert(onShow() == "DUTCH" and text("Shop/Text_XP") == "0 / 85")
assert(not can_tap("Button_Leaderboards") and text("LockedMessage"):find("5"))

-- The strip stops at its ends, and says nothing there.
local selections = seen("ITEM_SELECTED")
home.press("CharacterPage/Previous", "Strip/character_dutch")
drag(0.3, 0.9, 0.6, 0.9)
wait(0.5)
assert(onShow() == "DUTCH" and seen("ITEM_SELECTED") == selections)
drag(0.5, 0.9, 0.5 - 3 * 92 / 1280, 0.9)
wait(0.5)
assert(onShow() == "ARI", "a drag of three places ended on " .. onShow())

-- Looking at a hero does not make it the player's, and too few coins buy nothing.
assert(current("inventory") == "dutch" and not can_tap("SwitchPetButton") and not can_tap("HeadSlot"))
assert(text("CharacterPage/Text_CharacterPrice") == '<sprite="icons" index=6> 800')
home.press("CharacterPage/Button_Buy")
assert(text("ShopOverlay/Text_Shop") == "Coins" and seen("ITEM_PURCHASE_SUCCESS") == 0)
home.press("ShopOverlay/Button_Close")
home.browse("CharacterPage", "RAGNAR")
home.press("CharacterPage/Button_Buy")
assert(text("ShopOverlay/Text_Shop") == "Diamonds")
home.press("ShopOverlay/Button_Close")

home.get_rich(1)
home.press("CharacterPage/Button_Buy")
assert(current("inventory") == "ragnar" and home.diamonds() == 5 + 260 - 100 - 60 and seen("PURCHASE_CHARACTER") == 1)
assert(not can_tap("CharacterPage/Button_Buy") and can_tap("Button_CharacterInfo"))
home.press("GearItemButton", "EquipButton")
local worn, locked = home.gear()
assert(worn == 1 and locked == 3, "a bought hero comes with exactly one slot")

local firstPet = current("pet_id")
home.press("SwitchPetButton")
home.browse("PetPage", "POLAR BEAR")
home.press("SwitchCharacterButton", "SwitchPetButton")
assert(current("pet_id") == firstPet and text("PetPage/Text_CharacterName") == firstPet:upper())
home.press("PetPage/Next")
home.browse("PetPage", "POLAR BEAR")
home.press("PetPage/Button_Buy")
assert(current("pet_id") == "polar_bear" and home.coins() == 100 + 5000 - 2800)
