-- A diamonds amount with its picture, for rows and rewards that show a balance.
local ui = require "kit.ui"

return ui.row "diamonds" {
  h = 48, spacing = 6,
  ui.icon { sprite = "ui/icon_diamond", size = 44 },
  ui.label "Value" { look = "gold", font = 32, wrap = false },
}
