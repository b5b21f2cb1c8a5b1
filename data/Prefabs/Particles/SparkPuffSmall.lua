local fx = require "kit.fx"

return fx.effect "SparkPuffSmall" {
  over = "Overlay",
  fx.glow { size = 2.6, lifetime = 0.25, color = "#fff2a8" },
  fx.sparkles { burst = 11, speed = { 4, 9 }, size = { 0.5, 0.9 }, colors = { fx.GOLD, "#ffffff" } },
}
