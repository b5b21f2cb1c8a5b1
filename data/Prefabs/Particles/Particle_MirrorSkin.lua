local fx = require "kit.fx"

return fx.effect "Particle_MirrorSkin" {
  at = { 0, 1.6 },
  fx.emblem {
    sprite = "hexagon", rate = 2.5, lifetime = 0.8, size = 5.4, sizeOverLife = { 0.92, 1 },
    colorOverLife = fx.BREATHE, color = "#bfefff", behind = true,
  },
  fx.emblem {
    sprite = "hexagon", rate = 14, radius = { 1.7, 2.1 }, lifetime = 0.55, size = { 0.9, 1.3 }, sizeOverLife = fx.POP,
    colors = { "#ffffff", "#bfefff", "#e6ccff" },
  },
  fx.sparkles { rate = 6, area = { 1.8, 3 }, speed = 0, size = { 0.9, 1.4 }, lifetime = 0.35 },
}
