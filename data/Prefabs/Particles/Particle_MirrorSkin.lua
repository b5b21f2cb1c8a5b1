local fx = require "kit.fx"

return fx.effect "Particle_MirrorSkin" {
  at = { 0, 1.6 },
  fx.emblem {
    sprite = "hexagon", rate = 14, radius = { 1.3, 1.8 }, lifetime = 0.55, size = { 0.8, 1.2 }, sizeOverLife = fx.POP,
    colors = { "#ffffff", "#bfefff", "#e6ccff" },
  },
  fx.sparkles { rate = 6, area = { 1.8, 3 }, speed = 0, size = { 0.9, 1.4 }, lifetime = 0.35 },
}
