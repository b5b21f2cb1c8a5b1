-- A long raised channel with two pads on it. The sand below is slow.
local s = require "kit.segment"

return s.segment "Egypt_Aqueduct" {
  ground = { { 0, 0 }, { 90, 0 } },
  zoom = 1.25,
  s.sign(9), s.jump(11, { chance = 0.7 }),
  s.ledge(18, 70, 6, { s.boost(28), s.stars(34, 7), s.boost(60) }),
  s.landmark(22, "medium_column"), s.landmark(44, "medium_column"), s.landmark(66, "medium_column"),
  s.mud(54), s.orb(82),
}
