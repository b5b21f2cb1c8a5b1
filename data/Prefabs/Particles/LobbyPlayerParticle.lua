local fx = require "kit.fx"

return fx.effect "LobbyPlayerParticle" {
  fx.motes {
    sprite = "sparkle", rate = 5, prewarm = true, area = { 2.6, 0.4 }, lifetime = { 1, 1.6 }, size = { 0.3, 0.5 },
    color = fx.GOLD,
  },
}
