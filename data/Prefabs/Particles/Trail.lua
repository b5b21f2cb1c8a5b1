local fx = require "kit.fx"

-- It is shown 100 virtual layers back, which `order` makes up for.
return fx.effect "Trail" {
  order = 100 * 500, worldSpace = true,
  fx.glow { rate = 40, size = 3, lifetime = 0.4, sizeOverLife = fx.SHRINK, color = "#ffb43ea0", behind = true },
  fx.sparks {
    rate = 42, area = { 0.6, 2.6 }, direction = 0, spread = 0, speed = { 1, 5 }, drag = 0, size = { 2, 3.6 },
    colors = { "#ffffff", fx.GOLD }, behind = true,
  },
  fx.emblem {
    sprite = "chevron", rate = 9, lifetime = 0.35, size = 1.5, sizeOverLife = fx.SHRINK, color = fx.EMBER,
    behind = true,
  },
}
