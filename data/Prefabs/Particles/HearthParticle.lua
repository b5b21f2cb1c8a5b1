local fx = require "kit.fx"

return fx.effect "HearthParticle" {
  fx.glow { size = 5, lifetime = 0.6, color = "#ff7fb0a0", behind = true },
  fx.motes {
    at = { 0, 0.8 }, sprite = "heart", burst = 4, rate = 9, duration = 0.9, area = { 2.4, 1.4 }, speed = { 2, 4.5 },
    size = { 0.7, 1.2 }, rotation = { -20, 20 },
  },
  fx.sparkles { burst = 8, color = "#ffc2dc" },
}
