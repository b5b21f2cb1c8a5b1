local fx = require "kit.fx"

return fx.effect "Fire" {
  fx.glow { at = { 0, 0.6 }, rate = 4, size = 3.5, lifetime = 0.6, color = "#ff7a1f70", colorOverLife = fx.BREATHE },
  fx.flames { at = { 0, 0.4 }, rate = 20, area = { 0.8, 0.2 } },
  fx.motes { sprite = "dot", rate = 6, speed = { 3, 5 }, size = { 0.1, 0.2 }, color = fx.GOLD },
}
