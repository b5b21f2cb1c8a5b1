local fx = require "kit.fx"

-- A whistle or a roar.
return fx.effect "WaveParticle" {
  fx.ring { rate = 7, duration = 0.4, size = 9, lifetime = 0.45, color = "#ffffffa0" },
  fx.emblem {
    sprite = "wave", rate = 10, duration = 0.45, direction = 0, spread = 0, radius = 1, speed = 13, size = 4.2,
    lifetime = 0.45, sizeOverLife = { 0.3, 0.7, 1 }, color = fx.GOLD,
  },
}
