local fx = require "kit.fx"

return fx.effect "Fireworks" {
  over = "Overlay",
  fx.glow { size = 7, color = "#fff2a8c0", lifetime = 0.25 },
  fx.sparks {
    burst = 40, speed = { 15, 18 }, size = { 1.6, 2.2 }, drag = 3.5, gravity = { 0, -4 }, lifetime = { 0.6, 0.85 },
    colors = fx.PARTY,
  },
  fx.sparkles {
    sprite = "star", burst = 22, speed = { 11, 15 }, drag = 3.5, gravity = { 0, -5 }, lifetime = { 0.7, 1 },
    colors = fx.PARTY,
  },
  fx.sparks {
    burst = 18, speed = { 6, 8 }, drag = 3.5, gravity = { 0, -4 }, lifetime = { 0.5, 0.7 }, size = 1.3,
    color = "#fff6d0",
  },
  fx.sparkles {
    delay = 0.35, rate = 50, duration = 0.4, radius = { 1.5, 4 }, speed = 0.5, lifetime = 0.3,
    colors = { fx.GOLD, "#ffffff" },
  },
  fx.debris {
    sprite = "confetti", burst = 16, spread = 360, speed = { 4, 11 }, drag = 3, gravity = { 0, -8 }, sway = 0.3,
    lifetime = { 1, 1.4 }, size = { 0.3, 0.45 }, colors = fx.PARTY,
  },
}
