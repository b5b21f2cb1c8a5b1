local fx = require "kit.fx"

return fx.effect "ScarabDig" {
  fx.puffs {
    at = { 0, 0.4 }, rate = 9, area = { 1.6, 0 }, spread = 110, speed = { 4, 8 }, size = { 1, 1.6 },
    colors = { "#8a5a2b", "#b07838" }, behind = true,
  },
  fx.debris {
    at = { 0, 0.4 }, sprites = { "sand", "sand", "rock" }, rate = 22, area = { 1.2, 0 }, spread = 60,
    speed = { 8, 12 }, lifetime = 0.55, size = { 0.5, 1 }, behind = true,
  },
}
