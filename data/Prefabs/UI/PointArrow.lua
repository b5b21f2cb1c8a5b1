local ui = require "kit.ui"

return ui.node "PointArrow" {
  size = 90, pivot = { 0.5, 0 },
  LayoutElement { ignoreLayout = true },
  ui.icon "Arrow" {
    sprite = "ui/pointer_arrow", size = 90,
    TweenAnimation { kind = "AnchoredMove", from = { 0, 0 }, to = { 0, 24 }, seconds = 0.4, loops = -1, yoyo = true },
  },
}
