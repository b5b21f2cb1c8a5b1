local fx = require "kit.fx"

-- A ghost's body fades away, so this is all that shows where the racer is.
return fx.effect "GhostWalk" {
  fx.puffs {
    sprites = { "mist" }, rate = 26, area = { 0.6, 1.6 }, speed = 1, size = { 1.6, 2.4 }, color = "#7fe8ffb0",
    worldSpace = true,
  },
  fx.motes { sprite = "sparkle", rate = 12, area = { 1, 2.4 }, size = { 0.3, 0.6 }, worldSpace = true },
  fx.emblem {
    sprite = "ghost", rate = 8, lifetime = 0.3, size = 5, sizeOverLife = { 0.95, 1 }, colorOverLife = fx.BREATHE,
  },
}
