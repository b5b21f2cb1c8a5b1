-- Slush fills the valley. A shelf across it stays dry, for those who jump in time.
local s = require "kit.segment"

return s.segment "Snow_SlushValley" {
  ground = { { 0, 0 }, { 14, 0 }, { 26, -5 }, { 58, -5 }, { 72, 0 }, { 86, 0 } },
  zoom = 1.25,
  s.sign(11), s.jump(13, { chance = 0.6 }),
  s.ledge(24, 56, 1.5, { s.stars(32, 5), s.jump(54) }),
  s.mud(36), s.boost(54), s.orb(78),
}
