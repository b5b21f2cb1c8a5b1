local fx = require "kit.fx"

-- The warning: the vent spits and steams.
return fx.effect "GeiserTriggerParticles" {
  at = { 0, 0.9 },
  fx.puffs {
    rate = 9, area = { 1.2, 0 }, spread = 40, speed = { 5, 10 }, size = { 1, 1.6 }, color = "#c4ecff", behind = true,
  },
  fx.debris {
    sprite = "drop", rate = 18, area = { 1, 0 }, spread = 50, speed = { 7, 11 }, lifetime = 0.5, size = { 0.3, 0.5 },
    rotation = 90, spin = 0, alignToVelocity = true, color = "#3fb4ff", behind = true,
  },
}
