local ui = require "kit.ui"
local progress = require "kit.progress"

return ui.popup "NotEnoughDiamonds" {
  order = 120, w = 720, spacing = 30,
  ui.title "Text_Header" { term = "not_enought_diamonds", w = 580, look = "blue" },
  progress.emblem("Diamonds", "icons/shop/shop_diamonds_medium"),
  ui.row {
    ui.button "Button_Free" { icon = "ui/icon_video", term = "earn_free", w = 300 },
    ui.button "Button_Purchase" { look = "buy", icon = "ui/icon_store", term = "purchase_diamonds", w = 300 },
  },
}
