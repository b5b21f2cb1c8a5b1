local fx = require "kit.fx"

return fx.effect "PlayerAppearLobby" {
  fx.ring { size = 6.5, squash = 0.28, lifetime = 0.45, color = fx.GOLD },
  fx.puffs { at = { 0, 2.4 }, burst = 18, area = { 1.8, 4.2 }, speed = { 2, 7 }, size = { 1.7, 2.5 } },
  fx.sparkles { at = { 0, 2.4 }, burst = 14, speed = { 9, 16 }, color = fx.GOLD },
}
