-- The first racer into the cave shakes the icicles down on those behind.
local s = require "kit.segment"

return s.segment "Snow_IcicleCave" {
  ground = { { 0, 0 }, { 8, 0 }, { 16, -2 }, { 76, -2 }, { 84, 0 }, { 92, 0 } },
  zoom = 1.2,
  s.roof(16, 76, 9),
  s.lever(31, { hidden = true, s.icicle(32, 9, 0.3) }), s.jump(24),
  s.lever(60, { hidden = true, s.icicle(61, 9, 0.3) }), s.jump(53),
  s.orb(46), s.torches(21, 42, 71), s.stars(80, 3),
}
