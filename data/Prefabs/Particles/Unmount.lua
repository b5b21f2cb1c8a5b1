local fx = require "kit.fx"

return fx.effect "Unmount" {
  fx.puffs { burst = 10, area = { 3, 1 }, speed = { 3, 7 }, size = { 1.3, 2.1 }, colors = { "#ffffff", "#d8d2e6" } },
  fx.debris { sprite = "gold_star", burst = 4, speed = { 8, 12 }, size = { 0.5, 0.7 } },
}
