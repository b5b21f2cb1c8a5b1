-- The first racer into the cave shakes the icicles down on those behind.
local s = require "kit.segment"

return s.segment "Snow_IcicleCave" {
  ground = { { 0, 0 }, { 8, 0 }, { 16, -2 }, { 76, -2 }, { 84, 0 }, { 92, 0 } },
  zoom = 1.2,
  s.roof(16, 76, 7.5),
  s.lever(31, { hidden = true, s.icicle(32, 7.5, 0.3) }), s.stars(37, 3),
  s.lever(60, { hidden = true, s.icicle(61, 7.5, 0.3) }), s.stars(66, 4),
  s.stars(12, 4), s.orb(48), s.torches(22, 42, 54, 72),
}
