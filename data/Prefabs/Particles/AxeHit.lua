local fx = require "kit.fx"

return fx.effect "AxeHit" {
  fx.flash { size = 3.8, color = fx.EMBER },
  fx.flash { size = 2.4, color = "#ffffff" },
  fx.sparks { burst = 14, speed = { 12, 22 }, gravity = { 0, -20 }, colors = { fx.GOLD, fx.EMBER, "#ffffff" } },
}
