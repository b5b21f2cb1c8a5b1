local ui = require "kit.ui"

local SCALE = 0.6

return ui.popup "News" {
  w = 960, h = 620, view = { grid = "Items", scroll = "Scroll" },
  ui.title { term = "news" },
  ui.panel "List" {
    look = "inset", fill = { 40, 58, 40, 44 },
    ui.scroll "Scroll" { content = "Items", size = { 866 / SCALE, 504 / SCALE }, scale = SCALE, pad = 8, spacing = 14 },
  },
}
