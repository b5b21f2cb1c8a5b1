local fx = require "kit.fx"

return fx.effect "TeleportFX" {
  at = { 0, 1.4 },
  fx.glow { size = 6, color = "#7a4bffc0", lifetime = 0.45 },
  fx.emblem { sprite = "swirl", size = 5, spin = 900, lifetime = 0.5, sizeOverLife = fx.POP, color = "#f0dcff" },
  fx.ring { size = 6.5, sizeOverLife = { 1, 0.5, 0 }, color = fx.SPIRIT },
  fx.sparks {
    burst = 12, area = { 2.4, 2 }, spread = 0, size = { 1.4, 2.4 }, colors = { fx.MAGIC, fx.SPIRIT, "#ffffff" },
  },
}
