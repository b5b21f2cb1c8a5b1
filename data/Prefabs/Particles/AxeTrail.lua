local fx = require "kit.fx"

return fx.effect "AxeTrail" {
  order = -20,
  fx.emblem {
    sprite = "slash", rate = 40, lifetime = 0.22, size = 2.4, rotation = { 0, 360 }, spin = -700,
    sizeOverLife = { 1, 0.5 }, color = "#dff6ffd0", worldSpace = true,
  },
  fx.sparkles {
    rate = 18, radius = 0.8, speed = 2, size = { 0.3, 0.6 }, lifetime = 0.3, color = fx.ICE, worldSpace = true,
  },
}
