local fx = require "kit.fx"

return fx.effect "DoubleJump" {
  fx.ring { size = 4, squash = 0.3, lifetime = 0.3 },
  fx.puffs {
    burst = 6, area = { 1.2, 0 }, direction = 270, spread = 170, speed = { 3, 7 }, size = { 0.6, 1.1 },
    lifetime = { 0.25, 0.45 },
  },
  fx.sparks { burst = 4, area = { 1.6, 0 }, direction = 255, spread = 14, speed = { 7, 11 } },
}
