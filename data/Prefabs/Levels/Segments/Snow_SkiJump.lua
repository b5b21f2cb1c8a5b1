-- A long run downhill, a pad at the bottom and a flight off the ramp.
local s = require "kit.segment"

return s.segment "Snow_SkiJump" {
  ground = {
    { 0, 0 }, { 6, 0 }, { 30, -8 }, { 38, -8 }, { 48, -4.5 }, s.pit { bare = true }, { 57, -5 }, { 76, -5 }, { 88, -2 }, { 94, -2 },
  },
  zoom = 1.25,
  s.stars(9, 6), s.boost(33), s.stars(39, 2), s.arc(45, { speed = 20 }), s.orb(78),
}
