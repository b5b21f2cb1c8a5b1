local fx = require "kit.fx"

return fx.effect "SparkPuffSmall" {
  over = "Overlay",
  fx.glow { size = 2.6, lifetime = 0.25, color = "#fff2a8" },
  fx.sparkles { burst = 9, speed = { 3, 7 }, size = { 0.35, 0.7 }, colors = { fx.GOLD, "#ffffff" } },
}
