local weapon = require "kit.weapon"

-- What shows of a dead racer while it floats to its respawn point.
return object "Ghost" {
  ParticleEmitter {
    sprite = "weapons/wisp", sortingLayer = "Foreground", sortingOrder = 6, additive = true,
    loop = true, rate = 9, worldSpace = true,
    lifetime = { 0.4, 0.7 }, speed = { 1, 2.5 }, spread = 100, size = { 0.6, 1.1 },
    sizeOverLife = { 1, 0.2 }, colorOverLife = { "#ffffffa0", "#80d0ff00" },
  },
  weapon.picture("Wisp", "wisp", 7, { weapon.throb("Move", { 0, -0.15 }, { 0, 0.25 }, 0.45) }),
}
