local ui = require "kit.ui"

local function tab(name, icon, term, label)
  return ui.button(name) {
    sprite = "ui/tab", size = { 168, 58 },
    ui.image "Selected" { sprite = "ui/tab_selected", active = false },
    ui.icon { sprite = icon, size = 40, left = 12, y = -2 },
    ui.label(label or "Caption") { term = term, font = 22, wrap = false, fill = { 54, 8, 10, 4 } },
  }
end

local function shelf(name, content)
  return ui.row(name) { x = 0, top = 0, bottom = 0, spacing = 12, pad = { 8, 0 }, active = false, content or false }
end

-- Its top edge where the skill cards' album has its own, so that over the album one close button hides the other.
return ui.popup "ShopOverlay" {
  w = 1160, y = 22, spacing = 0, pad = { 38, 56, 38, 40 },
  view = { tab_coins = "Coins", tab_diamonds = "Diamonds", tab_gear = "Gear", tab_offer_wall = "OfferWall", tab_free = "Free" },
  ui.title "Text_Shop" {},
  ui.row "Tabs" {
    h = 58, spacing = 6, pad = { 14, 0, 0, 0 },
    tab("CoinsSelect", "ui/icon_coin", "coins"),
    tab("DiamondsSelect", "ui/icon_diamond", "diamonds"),
    tab("GearSelect", "ui/icon_gear", "gear"),
    tab("OfferWallSelect", "ui/icon_gift", "specialoffer", "Text_OfferWall"),
    ui.spacer(),
    ui.row "Balances" {
      w = 350, spacing = 24,
      ui.currency "CoinBalance" { label = "Balance_Coins", w = 164 },
      ui.currency "DiamondBalance" { icon = "ui/icon_diamond", label = "Balance_Diamonds", w = 150 },
    },
  },
  ui.panel "Shelves" {
    look = "inset_dark", h = 424,
    ScrollView { content = "Viewport/Coins", thumb = "Scrollbar/Thumb", horizontal = true, vertical = false },
    ui.node "Viewport" {
      clip = true, fill = { 6, 6, 6, 14 },
      shelf "Coins", shelf "Diamonds", shelf "Gear", shelf "OfferWall",
      shelf("Free", ui.label { term = "store_free_info", w = 700 }),
    },
    ui.node "Scrollbar" { left = 16, right = 16, bottom = 8, h = 12, ui.image "Thumb" { sprite = "ui/scroll_thumb", active = false } },
  },
}
