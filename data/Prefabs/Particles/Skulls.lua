local fx = require "kit.fx"

-- The omen, in the 0.8 seconds before the fists meet.
return fx.effect "Skulls" {
  fx.ring {
    rate = 4, duration = 0.6, size = 7, sizeOverLife = { 1, 0.6, 0.1 }, colorOverLife = fx.BREATHE, color = "#ff3a4a",
  },
  fx.puffs {
    rate = 18, duration = 0.6, area = { 3, 2 }, speed = 2, size = { 1.2, 2 }, color = "#5a2d82c0", behind = true,
  },
  fx.motes {
    sprite = "skull", burst = 2, rate = 8, duration = 0.6, area = { 4, 1.5 }, speed = { 3, 5 }, size = { 0.9, 1.3 },
    rotation = { -20, 20 },
  },
}
