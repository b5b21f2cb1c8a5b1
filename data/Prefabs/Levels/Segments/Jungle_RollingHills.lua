-- A breather: two green hills, with a pad in the valley that throws racers over the second.
local s = require "kit.segment"

return s.segment "Jungle_RollingHills" {
  ground = { { 0, 0 }, { 6, 0 }, { 20, 5 }, { 27, 5 }, { 42, -1 }, { 50, -1 }, { 63, 4 }, { 69, 4 }, { 80, 0 }, { 88, 0 } },
  s.stars(10, 5), s.orb(33),
  s.boost(46), s.jump(64, { speed = 20, chance = 0.5 }),
}
