-- Spends money on the home screen, by taps.
local home = {}

function home.coins() return tonumber(text("Shop/Balance_Coins")) end

function home.diamonds() return tonumber(text("Shop/Balance_Diamonds")) end

--- Taps, and waits until whatever that opens or closes has come to rest.
function home.press(...)
  for _, control in ipairs { ... } do
    tap(control)
    wait(0.6)
  end
end

--- Takes the largest diamond pack `packs` times (260 each), and changes 100 diamonds into 5000 coins.
function home.get_rich(packs)
  home.press("Button_Currency", "DiamondsSelect")
  for _ = 1, packs do home.press("Diamonds/TabItem#5") end
  home.press("CoinsSelect", "Coins/TabItem#4", "ShopOverlay/Button_Close")
end

--- Steps through the strip of the page that is up until the hero or pet of that name is on show.
function home.browse(page, name)
  for _, arrow in ipairs { "Next", "Previous" } do
    for _ = 1, 12 do
      if text(page .. "/Text_CharacterName") == name then return end
      home.press(page .. "/" .. arrow)
    end
  end
  error("the strip has no " .. name)
end

--- How many of the hero's slots hold an item, how many are locked, and how many spare items there are.
function home.gear()
  local worn, locked = 0, 0
  for _, slot in ipairs(components("GearSlot", find("Shop/Slots"))) do
    worn, locked = worn + (slot.IsEmpty and 0 or 1), locked + (slot.IsLocked and 1 or 0)
  end
  return worn, locked, #components("GearSlot", find("Shop/InventoryItems"))
end

--- All that the home screen shows of the player's progress, as one line.
function home.belongings()
  local hero, pet = text("CharacterPage/Text_CharacterName"), game("return User.Current.pet_id")
  return table.concat({ hero, pet, text("Shop/Text_XP"), home.coins(), home.diamonds(), home.gear() }, " ")
end

return home
