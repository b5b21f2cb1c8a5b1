local fx = require "kit.fx"

-- The jet is the hazard's only picture, so it stands at once and is gone soon after the geyser rests.
return fx.effect "GeiserParticles" {
  fx.emblem {
    at = { 0, 0.8 }, sprite = "objects/geyser_jet", rate = 14, lifetime = 0.25, size = { 3.1, 3.4 },
    sizeOverLife = { 0.8, 1, 0.95 }, behind = true,
  },
  fx.puffs {
    at = { 0, 6.2 }, rate = 14, area = { 1.2, 0.4 }, spread = 200, speed = { 3, 6 }, size = { 0.9, 1.5 },
    color = "#eafaff",
  },
  fx.debris {
    at = { 0, 6 }, sprites = { "ice_shard", "snowflake" }, rate = 16, speed = { 4, 9 }, lifetime = { 0.5, 0.7 },
  },
  fx.puffs { at = { 0, 1 }, rate = 8, spread = 180, speed = { 4, 7 }, size = { 0.6, 1 }, color = "#c4ecff" },
}
