local fx = require "kit.fx"

-- The knuckles meet here and squeeze everything out sideways.
return fx.effect "FistsSmoke" {
  at = { 0, 1.4 },
  fx.ring { sprite = "shockwave", size = 15, squash = 0.35, lifetime = 0.4 },
  fx.puffs {
    burst = 8, direction = 0, spread = 36, radius = 1.5, speed = { 6, 22 }, size = { 1.4, 2.4 }, color = fx.DUST,
  },
  fx.puffs {
    burst = 8, direction = 180, spread = 36, radius = 1.5, speed = { 6, 22 }, size = { 1.4, 2.4 }, color = fx.DUST,
  },
  fx.flash { size = 8, squash = 0.6, color = fx.GOLD },
  fx.debris { sprite = "rock", burst = 9, area = { 4, 0 }, spread = 170, speed = { 10, 18 } },
}
