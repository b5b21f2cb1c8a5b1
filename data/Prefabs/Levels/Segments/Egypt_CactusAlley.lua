-- Cacti and blades by turns, along an avenue of statues.
local s = require "kit.segment"

return s.segment "Egypt_CactusAlley" {
  ground = { { 0, 0 }, { 98, 0 } },
  s.spikes(19, { size = "SMALL" }), s.landmark(34, "large_colossus"),
  s.spikes(48, { cells = 2 }), s.landmark(63, "large_colossus"),
  s.spikes(77, { size = "SMALL" }), s.orb(92),
}
