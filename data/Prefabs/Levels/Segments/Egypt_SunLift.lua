-- Two floating beams lead to a high terrace full of stars, above a road with spears in it.
local s = require "kit.segment"

return s.segment "Egypt_SunLift" {
  ground = { { 0, 0 }, { 100, 0 } },
  zoom = 1.35,
  s.sign(9), s.jump(11, { chance = 0.6 }),
  s.platform(22, 4, { energy = true, by = 1.5 }), s.hop(23, 4),
  s.platform(36, 7, { energy = true, move = "DIAGONAL", by = 2 }), s.hop(37, 7),
  s.ledge(45, 76, 11, { s.stars(49, 6), s.lever(70, { s.spears(58) }) }),
  s.jump(50, { bare = true }), s.orb(90),
}
