local fx = require "kit.fx"

return fx.effect "Revive" {
  fx.glow { size = 7, color = "#fff2a8", behind = true, lifetime = 0.5 },
  fx.emblem { sprite = "rays", size = 8, spin = 90, color = fx.GOLD, behind = true, lifetime = 0.6 },
  fx.ring { size = 5.5, color = "#fff6d0" },
  fx.motes {
    sprite = "feather", burst = 6, area = { 2.6, 2 }, size = { 0.7, 1 }, rotation = { -50, 50 }, spin = { -90, 90 },
  },
  fx.sparkles { burst = 14, speed = { 6, 13 }, colors = { fx.GOLD, "#ffffff" } },
}
