local fx = require "kit.fx"

return fx.effect "ArrowFlame" {
  at = { -1.9, 0 }, order = -20, worldSpace = true,
  fx.puffs { rate = 30, speed = 1, size = { 0.5, 0.9 }, color = "#d8d2d0c0" },
  fx.puffs {
    sprites = { "fireball" }, rate = 80, speed = 1, size = { 0.8, 1.2 }, lifetime = { 0.12, 0.22 },
    sizeOverLife = fx.SHRINK,
  },
  fx.sparkles { rate = 16, speed = 4, size = { 0.3, 0.5 }, color = fx.GOLD },
}
