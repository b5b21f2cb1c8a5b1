local fx = require "kit.fx"

return fx.effect "IceBreakParticle" {
  at = { 0, 1.5 },
  fx.puffs { burst = 7, area = { 2, 2 }, speed = { 3, 7 }, size = { 1.2, 1.9 }, color = "#dff6ff" },
  fx.flash { size = 4.5, color = "#ffffff" },
  fx.debris { sprite = "ice_shard", burst = 16, area = { 2.2, 2.2 }, spread = 220, size = { 0.9, 1.9 } },
  fx.sparkles { sprite = "snowflake", burst = 7, speed = { 6, 12 }, size = { 0.4, 0.7 }, color = fx.ICE },
}
