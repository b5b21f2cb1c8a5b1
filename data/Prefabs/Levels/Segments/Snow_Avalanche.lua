-- A log breaks loose above the racers as they climb, and a geyser guards the summit.
local s = require "kit.segment"

return s.segment "Snow_Avalanche" {
  ground = { { 0, 0 }, { 20, 0 }, { 56, 7 }, { 86, 7 }, { 98, 2 }, { 104, 2 } },
  zoom = 1.2,
  s.stars(5, 3), s.lever(10, { hidden = true, s.log(50, 32, 1.8) }),
  s.orb(60), s.geyser(76, 2.4), s.stars(89, 4),
}
