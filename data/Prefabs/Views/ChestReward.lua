local ui = require "kit.ui"
local progress = require "kit.progress"

return ui.screen "ChestReward" {
  order = 150,
  view = { grid = "Rewards" },
  progress.spotlight(),
  ui.title { y = 280, w = 560 },
  ui.row "Rewards" { y = 110, size = { 1200, 190 }, spacing = 12 },
  ui.icon "Chest" {
    sprite = "ui/chest_open", size = 260, y = -130,
    TweenAnimation { kind = "Scale", from = 0.3, to = 1, seconds = 0.8, ease = "OutElastic" },
    ui.glow "Shine" { color = "#ffe680", size = { 300, 200 }, y = 30 },
  },
  ui.label "Text_Tap" { term = "tap_to_continue", y = -305, h = 44 },
}
