-- Three dunes, each higher than the last, with a leap from the final crest.
local s = require "kit.segment"

return s.segment "Egypt_Dunes" {
  ground = {
    { 0, 0 }, { 5, 0 }, { 14, 2.5 }, { 24, -0.5 }, { 37, 4 }, { 49, 0 }, { 65, 6 }, { 69, 6 }, { 84, 0 }, { 92, 0 },
  },
  s.stars(9, 4), s.orb(37), s.boost(50), s.jump(66, { speed = 20, chance = 0.5 }),
}
