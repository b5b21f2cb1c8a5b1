-- Two ledges in the treetops pay in stars; the floor below is safe but muddy.
local s = require "kit.segment"

return s.segment "Jungle_CanopyWalk" {
  ground = { { 0, 0 }, { 92, 0 } },
  zoom = 1.25,
  s.sign(9), s.jump(11, { chance = 0.7 }),
  s.ledge(18, 40, 6, { s.stars(26, 3), s.jump(37) }),
  s.ledge(47, 72, 7.5, { s.stars(54, 3), s.boost(66) }),
  s.mud(43), s.orb(83),
}
