local fx = require "kit.fx"

-- Dust from under the edges of a card that is slapped down.
return fx.effect "CardSmokeHit" {
  over = "Overlay",
  fx.puffs {
    burst = 16, radius = { 2, 2.5 }, speed = { 4, 8 }, size = { 0.8, 1.4 }, lifetime = { 0.3, 0.5 },
    color = "#fff3dce0",
  },
  fx.sparkles { burst = 8, radius = 2, color = fx.GOLD },
}
