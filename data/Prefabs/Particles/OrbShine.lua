local fx = require "kit.fx"

-- Behind the orb, which bobs around this height.
return fx.effect "OrbShine" {
  at = { 0, 1.25 }, order = -935,
  fx.emblem {
    sprite = "rays", rate = 1, prewarm = true, lifetime = 2, size = 5, rotation = { 0, 360 }, spin = 30,
    color = "#fff6d0", colorOverLife = fx.BREATHE, sizeOverLife = { 0.8, 1 }, behind = true,
  },
  fx.sparkles {
    rate = 5, prewarm = true, radius = { 1, 1.6 }, speed = 1, lifetime = 0.7, size = { 0.4, 0.7 }, behind = true,
  },
}
