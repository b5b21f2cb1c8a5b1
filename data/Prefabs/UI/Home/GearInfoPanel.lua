-- The code measures the title's height from the top of this panel, which leaves room for the dragon above the card.
local ui = require "kit.ui"
local home = require "kit.home"

-- `names` are those of the question, the price's caption, the price, and the two buttons.
local function question(name, names, term, priceTerm)
  return ui.panel(name) {
    look = "frame", fill = { -6, 46, -6, -6 }, blocks = true, active = false,
    ui.label(names[1]) { term = term, font = 30, bold = true, left = 40, right = 40, top = 50, h = 110 },
    ui.label(names[2]) { term = priceTerm, look = "faint", font = 24, top = 176, h = 32 },
    ui.label(names[3]) { look = "gold", font = 48, top = 208, h = 64 },
    ui.button(names[4]) { look = "danger", label = names[4] .. "Title", term = "no", size = { 140, 66 }, left = 38, bottom = 44 },
    ui.button(names[5]) { label = names[5] .. "Title", term = "yes", size = { 140, 66 }, right = 38, bottom = 44 },
  }
end

return ui.node "GearInfoPanel" {
  size = { 360, 470 }, anchor = { 0.5, home.GROUND }, pivot = { 0.5, 0 }, x = 20, y = -20,
  GearInfoPanel { title = "ItemTitle", info = "ItemInfo", equipButton = "EquipButton", sellButton = "SellButton", skillIcon = "ItemIcon" },
  ui.button "CardBackground" {
    sprite = "icons/cards/gear_rarity_common", w = 360, h = 420, bottom = 0,
    ui.icon "Dismiss" { sprite = "ui/icon_close", size = 34, right = 24, top = 96 },
  },
  ui.label "ItemTitle" { look = "heading", font = 30, wrap = false, size = { 290, 44 }, anchor = { 0.5, 1 }, y = -97 },
  ui.icon "ItemIcon" { size = 132, top = 132 },
  ui.panel { look = "dark", left = 28, right = 28, top = 270, h = 102, ui.label "ItemInfo" { font = 21, fill = { 12, 6 } } },
  ui.button "SellButton" { look = "danger", label = "SellButtonTitle", term = "sell", size = { 120, 62 }, left = 28, bottom = 28 },
  ui.button "EquipButton" { label = "EquipButtonTitle", size = { 176, 62 }, right = 28, bottom = 28 },
  ui.icon "DragonHead" { sprite = "ui/dragon_head", size = { 208, 104 }, top = -16 },
  question("ConfirmSale", { "ConfirmTitle", "SellForLabel", "SellPrice", "NoButton", "YesButton" }, "confirm_sale", "sell_for_label"),
  question("ConfirmUnlock", { "ConfirmUnlockTitle", "UnlockForLabel", "UnlockSellPrice", "NoUnlockButton", "YesUnlockButton" },
    "confirm_gear_unlock", "unlock_for_label"),
}
