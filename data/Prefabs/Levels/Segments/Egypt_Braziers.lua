-- Two burners on a terrace, cold for the leader and lit for the pack.
local s = require "kit.segment"

return s.segment "Egypt_Braziers" {
  ground = { { 0, 0 }, { 5, 0 }, { 13, 2 }, { 76, 2 }, { 84, 0 }, { 90, 0 } },
  s.fire(28), s.landmark(44, "large_gate"), s.orb(44), s.fire(60), s.stars(76, 4),
}
