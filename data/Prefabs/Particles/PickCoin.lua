local fx = require "kit.fx"

-- Stars come several a second, so this one is small and quick.
return fx.effect "PickCoin" {
  at = { 0, 1 },
  fx.ring { size = 2.8, lifetime = 0.25, color = fx.GOLD },
  fx.emblem { sprite = "sparkle", size = 2.8, lifetime = 0.22, sizeOverLife = fx.POP },
  fx.sparkles { sprite = "gold_star", burst = 5, speed = { 6, 10 }, size = { 0.45, 0.7 }, lifetime = { 0.3, 0.45 } },
}
