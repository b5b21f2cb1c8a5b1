local fx = require "kit.fx"

return fx.effect "PickBuff" {
  fx.emblem { sprite = "rays", size = 6.5, spin = 160, lifetime = 0.4, color = fx.MAGIC },
  fx.ring { size = 5, color = "#f0dcff" },
  fx.flash { size = 2.8 },
  fx.sparkles { burst = 12, speed = { 8, 14 }, colors = { fx.MAGIC, fx.SPIRIT, "#ffffff" } },
}
