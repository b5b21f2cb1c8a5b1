local ui = require "kit.ui"

return ui.panel "TabItem" {
  look = "row", size = { 184, 372 }, button = true,
  UI_Button { pressDepth = 3 },
  TabItem { title = "Title" },
  ui.image "Rays" { sprite = "ui/sunburst", color = "#ffc531", size = 180, top = 40 },
  ui.label "Title" { font = 22, bold = true, wrap = false, left = 10, right = 10, top = 12, h = 38 },
  ui.icon "Icon" { size = 160, top = 58 },
  ui.icon "IconUp" { size = 140, top = 52 },
  ui.label "Amount" { look = "gold", font = 38, wrap = false, left = 10, right = 10, top = 226, h = 52 },
  ui.label "Description" { font = 19, left = 12, right = 12, top = 186, bottom = 86 },
  ui.image "PriceTag" {
    sprite = "ui/button_green", left = 14, right = 14, bottom = 18, h = 64,
    ui.label "Price" { look = "heading", font = 30, wrap = false, fill = { 12, 4, 12, 12 } },
    ui.icon "PriceIcon" { size = 46, y = 4 },
  },
  ui.icon "FreeBtn" {
    sprite = "ui/badge_burst", size = 72, right = 0, top = 120, rotation = -12,
    TweenAnimation { kind = "Scale", from = 1, to = 1.12, seconds = 0.5, ease = "InOutSine", loops = -1, yoyo = true },
    ui.label "Text_Free" { term = "free", look = "light", font = 20, wrap = false, fill = 10 },
  },
}
