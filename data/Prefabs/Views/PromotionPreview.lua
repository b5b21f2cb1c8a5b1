local ui = require "kit.ui"

return ui.popup "PromotionPreview" {
  view = { rewardGrid = "Content" },
  ui.title { text = "Promotions" },
  ui.scroll { h = 420 },
}
