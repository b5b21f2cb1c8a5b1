-- The leader's lever raises a wall in the pack's way; blocks stacked two high wait for everyone.
local s = require "kit.segment"

return s.segment "Snow_WallOfIce" {
  ground = { { 0, 0 }, { 96, 0 } },
  zoom = 1.2,
  s.jump(15), s.lever(38, { s.ice_wall(23) }), s.orb(48),
  s.ice(70, 2, { double = 0.3 }),
}
