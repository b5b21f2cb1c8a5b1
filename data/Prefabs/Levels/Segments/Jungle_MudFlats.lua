-- A bog. Hopping its puddles keeps the pace, and the pad at its end makes up for the rest.
local s = require "kit.segment"

return s.segment "Jungle_MudFlats" {
  ground = { { 0, 0 }, { 6, 0 }, { 14, -2 }, { 68, -2 }, { 76, 0 }, { 84, 0 } },
  s.jump(17, { chance = 0.7 }), s.mud(25),
  s.orb(38),
  s.jump(44, { chance = 0.7 }), s.mud(50), s.mud(54),
  s.boost(65), s.stars(71, 4),
}
