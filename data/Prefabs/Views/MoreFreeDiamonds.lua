local ui = require "kit.ui"

return ui.popup "MoreFreeDiamonds" {
  close = false,
  ui.title { term = "watch_more_rewarded_title", look = "blue" },
  ui.icon { sprite = "icons/shop/shop_coins_medium", size = 170 },
  ui.label "Text_Body" { font = 30 },
  ui.row {
    ui.button "Button_No" { term = "no_thanks", look = "plain" },
    ui.button "Button_Free" { term = "free", icon = "ui/icon_video" },
  },
}
