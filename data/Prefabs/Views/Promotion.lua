local ui = require "kit.ui"

return ui.popup "Promotion" {
  order = 120, w = 1040, look = "wood",
  view = { rewardGrid = "Contents" },
  ui.title "Text_Header" { w = 640 },
  ui.row {
    h = 440,
    ui.panel "Frame" {
      look = "inset_dark", w = 580,
      ui.node "Room" { fill = 14, ui.grid "Contents" { cell = { 580, 200 }, columns = 1, spacing = 10, x = 0, y = 0 } },
    },
    ui.node "Terms" {
      ui.icon "Discount" {
        sprite = "ui/badge_burst", size = 176, top = -4, rotation = 8,
        ui.label "Text_Discount" { look = "gold", font = 50, wrap = false, size = { 136, 60 }, y = 12 },
        ui.label "Text_DiscountTitle" { term = "discount", font = 20, wrap = false, size = { 110, 26 }, y = -28 },
      },
      ui.label "Text_Info" { font = 24, left = 6, right = 6, top = 174, h = 96 },
      ui.label "Text_Price" { look = "good", font = 36, top = 272, h = 44 },
      ui.button "Button_Buy" { size = { 300, 80 }, top = 318 },
      ui.label "Text_Remaining" {
        look = "gold", font = 24, bottom = 0, h = 36,
        TweenAnimation { kind = "PunchScale", to = 0.3, seconds = 1, vibrato = 4, loops = 3, autoPlay = false },
      },
    },
  },
}
