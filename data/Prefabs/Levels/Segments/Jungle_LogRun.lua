-- A spiked log comes rolling down the hill that the racers must climb.
local s = require "kit.segment"

return s.segment "Jungle_LogRun" {
  ground = { { 0, 0 }, { 24, 0 }, { 60, 6 }, { 72, 6 }, { 86, 2 }, { 94, 2 } },
  zoom = 1.2,
  s.stars(6, 4), s.lever(14, { hidden = true, s.log(54, 36, 1.8) }),
  s.orb(66), s.boost(76), s.stars(81, 4),
}
