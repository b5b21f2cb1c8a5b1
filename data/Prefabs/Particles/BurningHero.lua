local fx = require "kit.fx"

return fx.effect "BurningHero" {
  fx.glow {
    at = { 0, 1.2 }, rate = 5, duration = 2.5, size = 5, color = "#ff7a1f70", colorOverLife = fx.BREATHE,
    behind = true,
  },
  fx.flames {
    at = { -0.3, 1.2 }, rate = 30, duration = 2.5, area = { 1.4, 2 }, direction = 125, size = { 1.4, 2.2 },
    rotation = 25, behind = true,
  },
  fx.flames { at = { 0, 0.3 }, rate = 22, duration = 2.5, area = { 1.2, 0.3 }, size = { 0.7, 1.2 }, worldSpace = true },
}
