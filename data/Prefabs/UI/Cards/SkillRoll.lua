-- The lobby's card panel. It fills its parent, which should be about 190 high and at least 600 wide.
local ui = require "kit.ui"

local CARD = { 84, 110 }

return ui.panel "SkillRoll" {
  look = "dark",
  UI_SkillRoll {},
  ui.label "Text_DrawCard" { term = "draw_cards_from_deck", font = 22, align = "left", left = 18, right = 190, top = 6, h = 30 },
  ui.node "SkillRollBackground" {
    left = 10, right = 180, top = 32, h = 128,
    -- On a canvas of their own, the cards stay in front of the shade that the tutorial's focus lays over the lobby.
    ui.node "Viewport" {
      clip = true, Canvas { sortingOrder = 1 },
      ScrollView { content = "Grid", horizontal = true, vertical = false },
      ui.grid "Grid" { cell = CARD, rows = 1, spacing = 12, pad = { 9, 9 }, align = "left", left = 0, top = 0, bottom = 0 },
    },
    ui.node "FirstCardSpot" { size = CARD, left = 9 },
  },
  ui.label "Text_SkillInfo" { font = 19, align = "left", left = 18, right = 14, top = 158, bottom = 4 },
  ui.panel "NoCards" {
    look = "toast", w = 400, h = 64, x = -80, alpha = 0,
    ui.label "Text_NoCards" { term = "lobby_no_cards", font = 24, fill = { 20, 6 } },
  },
  ui.button "Button_BuyCards" {
    look = "buy", label = false, w = 156, h = 140, right = 14, top = 14,
    ui.icon "Pack" { sprite = "icons/shop/booster_pack_3", size = 72, top = 2 },
    ui.label "Message" { term = "buy_3_card_pack", font = 19, wrap = false, left = 10, right = 10, top = 70, h = 24 },
    ui.icon "CurrencyIcon" { size = 30, left = 32, top = 94 },
    ui.label "Price" { font = 26, align = "left", wrap = false, left = 68, right = 10, top = 94, h = 30 },
  },
}
