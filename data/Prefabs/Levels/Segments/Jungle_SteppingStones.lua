-- Three islands over a field of stakes, a jump apart.
local s = require "kit.segment"

return s.segment "Jungle_SteppingStones" {
  ground = { { 0, 0 }, { 18, 0 }, s.pit(), { 74, 0 }, { 92, 0 } },
  zoom = 1.2,
  s.sign(12), s.jump(15),
  s.ledge(23, 34, 1.5, { s.jump(32) }),
  s.ledge(40, 51, 2.5, { s.jump(49) }),
  s.ledge(57, 68, 1.5, { s.jump(66, { bare = true }) }),
  s.orb(86),
}
