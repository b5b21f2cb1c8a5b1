-- Three shelves of snow climb into the sky, and a pad waits on the last.
local s = require "kit.segment"

return s.segment "Snow_CloudStairs" {
  ground = { { 0, 0 }, { 96, 0 } },
  zoom = 1.35,
  s.sign(8), s.jump(10, { chance = 0.7 }),
  s.ledge(17, 30, 5.5, { s.jump(27) }),
  s.ledge(35, 48, 8.5, { s.jump(45) }),
  s.ledge(53, 72, 11, { s.stars(60, 2), s.boost(68) }),
  s.stars(52, 3), s.orb(86),
}
