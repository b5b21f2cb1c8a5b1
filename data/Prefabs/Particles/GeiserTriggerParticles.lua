local fx = require "kit.fx"

-- The warning: the vent spits and steams.
return fx.effect "GeiserTriggerParticles" {
  at = { 0, 0.9 },
  fx.puffs {
    rate = 9, area = { 1.2, 0 }, spread = 40, speed = { 5, 10 }, size = { 1, 1.6 }, color = "#6fcfff", behind = true,
  },
  fx.debris {
    sprite = "drop", rate = 18, area = { 1, 0 }, spread = 50, speed = { 9, 14 }, lifetime = 0.5, size = { 0.5, 0.8 },
    rotation = 90, spin = 0, alignToVelocity = true, color = "#1f8fff", behind = true,
  },
}
