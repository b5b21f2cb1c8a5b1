local fx = require "kit.fx"

return fx.effect "ShootMagic" {
  over = "Overlay",
  fx.glow { size = 7, lifetime = 0.6, color = "#b86bffa0" },
  fx.emblem { sprite = "rune", size = 5.5, spin = 140, lifetime = 0.75, color = "#f0dcff" },
  fx.ring { size = 8, delay = 0.1, color = fx.MAGIC },
  fx.sparks {
    sprite = "bolt", burst = 7, radius = 1.5, rotation = 90, size = { 1.1, 1.6 }, lifetime = { 0.3, 0.45 },
    color = fx.GOLD,
  },
  fx.sparks {
    rate = 36, duration = 0.45, area = { 2.4, 0 }, spread = 6, speed = { 20, 30 }, drag = 0, size = { 1.6, 2.6 },
    colors = { fx.MAGIC, "#ffffff" },
  },
}
