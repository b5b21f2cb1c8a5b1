local fx = require "kit.fx"

-- Covers the moment in which a pet, or a swarm of scarabs, is suddenly there.
return fx.effect "Mount" {
  fx.puffs {
    burst = 11, area = { 3, 1.2 }, speed = { 3, 8 }, size = { 1.4, 2.2 }, lifetime = { 0.3, 0.5 }, color = "#fff3dc",
  },
  fx.sparkles { burst = 9, speed = { 8, 14 }, color = fx.GOLD },
}
