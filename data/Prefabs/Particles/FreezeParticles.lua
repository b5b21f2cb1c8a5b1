local fx = require "kit.fx"

-- As long as a freeze lasts.
return fx.effect "FreezeParticles" {
  fx.emblem {
    sprite = "objects/frozen_shell", size = 3.6, lifetime = 1.9, sizeOverLife = { 1 }, colorOverLife = { "#ffffff" },
  },
  fx.puffs { at = { 0, 1.4 }, burst = 6, radius = 1, speed = { 4, 7 }, size = { 0.9, 1.4 }, color = "#dff6ff" },
  fx.motes {
    at = { 0, 1.8 }, sprite = "snowflake", rate = 9, duration = 1.2, area = { 3.4, 3 }, speed = { 0.5, 1.5 },
    size = { 0.4, 0.7 }, spin = { -90, 90 },
  },
}
