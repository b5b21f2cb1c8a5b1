local ui = require "kit.ui"

return ui.panel "Segment" {
  look = "row", h = 54, button = true,
  ui.label "Name" { align = "left", font = 26, fill = { 20, 4 } },
  ui.icon { sprite = "ui/icon_play", size = 34, right = 16 },
}
