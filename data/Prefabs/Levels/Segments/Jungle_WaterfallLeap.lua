-- Two leaps across gorges, each through the spray of an idol's waterfall.
local s = require "kit.segment"

return s.segment "Jungle_WaterfallLeap" {
  ground = { { 0, 0 }, { 22, 0 }, s.chasm(), { 30, 0 }, { 58, 0 }, s.chasm(), { 68, 0 }, { 86, 0 } },
  s.sign(16), s.waterfall(26, 7, 20),
  s.orb(44), s.waterfall(63, 7, 20),
  s.stars(76, 3),
}
