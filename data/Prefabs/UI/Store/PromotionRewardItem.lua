-- Its cell is 580 wide and 98 or 200 high, and the whole grid is then scaled down.
local ui = require "kit.ui"

return ui.panel "PromotionRewardItem" {
  look = "row_highlight",
  ui.image "Icon" { fit = "Contain", left = 20, w = 160, top = 10, bottom = 16 },
  ui.label "Label" { font = 54, bold = true, align = "left", fill = { 196, 8, 20, 14 } },
}
