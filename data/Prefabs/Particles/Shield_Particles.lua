local fx = require "kit.fx"

-- Plays over the shield's bubble.
return fx.effect "Shield_Particles" {
  at = { 0, 1.6 },
  fx.ring { size = 6.5, color = fx.SPIRIT },
  fx.emblem {
    sprite = "hexagon", rate = 7, radius = { 1.2, 1.7 }, lifetime = 0.6, size = { 0.6, 0.9 }, sizeOverLife = fx.POP,
    color = "#bfefffc0",
  },
  fx.sparkles { rate = 8, radius = 2.2, speed = 1, size = { 0.4, 0.7 }, color = fx.SPIRIT, worldSpace = true },
}
