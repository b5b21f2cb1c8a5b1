local fx = require "kit.fx"

return fx.effect "PlayerAppearLobby" {
  fx.ring { size = 5, squash = 0.28, lifetime = 0.45, color = fx.GOLD },
  fx.puffs { at = { 0, 1.5 }, burst = 13, area = { 1.4, 2.6 }, speed = { 2, 6 }, size = { 1.4, 2.1 } },
  fx.sparkles { at = { 0, 1.5 }, burst = 12, speed = { 7, 12 }, color = fx.GOLD },
}
