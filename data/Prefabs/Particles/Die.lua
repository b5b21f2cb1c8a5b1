local fx = require "kit.fx"

-- A death shows it twice, and the racer that it is attached to floats off at once as its wisp.
return fx.effect "Die" {
  worldSpace = true,
  fx.puffs { burst = 5, radius = 0.8, speed = { 7, 12 }, size = { 1.2, 1.9 }, lifetime = { 0.3, 0.5 } },
  fx.flash { size = 4.5, color = "#ff5d3a" },
  fx.flash { size = 3, color = "#fff6d0" },
  fx.debris { sprite = "gold_star", burst = 3, size = { 0.6, 0.9 }, speed = { 10, 16 } },
}
