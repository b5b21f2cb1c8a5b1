local fx = require "kit.fx"

-- The ring shows the blast's reach of 5.5.
return fx.effect "Explosion" {
  fx.ring { sprite = "shockwave", size = 11.5, lifetime = 0.3, color = "#fff2c0" },
  fx.puffs {
    delay = 0.08, burst = 12, radius = { 0.5, 2 }, speed = { 5, 12 }, size = { 2.2, 3.4 }, lifetime = { 0.6, 0.9 },
    gravity = { 0, 9 }, colors = { "#5c4f52", "#857674" },
  },
  fx.puffs {
    sprites = { "fireball" }, burst = 11, radius = { 0, 1.5 }, speed = { 5, 16 }, size = { 2.4, 3.8 },
    lifetime = { 0.3, 0.5 },
  },
  fx.flash { size = 9, color = fx.GOLD },
  fx.flash { size = 6 },
  fx.sparks {
    burst = 16, speed = { 20, 34 }, size = { 1.2, 2 }, gravity = { 0, -20 }, lifetime = { 0.3, 0.55 },
    color = fx.GOLD,
  },
  fx.debris { sprite = "rock", burst = 7, speed = { 13, 21 }, size = { 0.4, 0.7 }, color = "#8a7a70" },
}
