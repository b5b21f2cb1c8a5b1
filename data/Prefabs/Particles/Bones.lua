local fx = require "kit.fx"

return fx.effect "Bones" {
  at = { 0, 1.4 },
  fx.flash { size = 4.5, color = "#fff6d0" },
  fx.debris { sprite = "bone", burst = 8, direction = 70, speed = { 11, 18 }, size = { 0.9, 1.4 } },
  fx.debris { sprite = "skull", direction = 70, spread = 20, speed = 17, size = 1.3, lifetime = 0.9 },
}
