local ui = require "kit.ui"
local progress = require "kit.progress"

return ui.screen "CardInfo" {
  order = 160, container = "Content",
  ui.node "Background" {
    alpha = 1,
    progress.spotlight(),
    ui.title "Text_Name" { look = "blue", y = 292, w = 560 },
    ui.label "Text_Close" { term = "tap_to_close", font = 24, y = -320, h = 36 },
  },
}
