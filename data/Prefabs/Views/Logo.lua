local ui = require "kit.ui"

return ui.screen "Logo" {
  order = 400,
  TweenAnimation { kind = "Fade", from = 1, to = 0, delay = 2.65, seconds = 0.3 },
  ui.backdrop { color = "#14464a", blocks = true },
  ui.glow { color = "#4fc9a0", size = { 1700, 1100 } },
  ui.image "Rays" {
    sprite = "ui/sunburst", color = "#fff3b040", size = 1500,
    TweenAnimation { kind = "Rotate", from = 0, to = -360, seconds = 40, ease = "Linear", loops = -1 },
  },
  ui.icon "Title" {
    sprite = "ui/logo", size = { 800, 334 },
    TweenAnimation { kind = "Scale", from = 0.3, to = 1, seconds = 0.6, ease = "OutBack" },
  },
}
