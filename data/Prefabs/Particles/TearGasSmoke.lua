local fx = require "kit.fx"

-- The cloud has a radius of 5 and stings for 3.2 seconds. Most of it is behind the racers, who must stay visible.
return fx.effect "TearGasSmoke" {
  fx.puffs {
    burst = 14, speed = { 6, 18 }, size = { 2.6, 3.8 }, lifetime = { 0.9, 1.3 }, gravity = { 0, 0 },
    color = "#b4e04ad0", behind = true,
  },
  fx.puffs {
    rate = 15, duration = 2.6, radius = { 0.5, 3.6 }, speed = 1, size = { 2.6, 3.8 }, lifetime = { 1, 1.3 },
    gravity = { 0, 0.5 }, colors = { "#b4e04ad0", "#7fbf3ad0", "#d8ec6ad0" }, behind = true,
  },
  fx.puffs {
    sprites = { "mist" }, rate = 5, duration = 2.3, radius = { 0, 3 }, size = 5, lifetime = 1.2, color = "#b4e04a90",
  },
  fx.ring { size = 10, color = fx.POISON },
  fx.motes { sprite = "skull", rate = 2.5, duration = 2.5, area = { 6, 3 }, size = { 0.8, 1.1 }, color = "#e4ffb0" },
}
