local fx = require "kit.fx"

return fx.effect "SparkExplosionSmall" {
  over = "Overlay",
  fx.ring { size = 4, color = "#fff6d0" },
  fx.sparks { burst = 12, speed = { 9, 14 }, size = { 0.6, 1 }, color = fx.GOLD },
  fx.sparkles { burst = 10, speed = { 5, 11 }, colors = { fx.GOLD, "#ffffff" } },
}
