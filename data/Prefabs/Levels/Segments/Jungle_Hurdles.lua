-- Three patches of thorns, each wider than the last: the rhythm of the plain jump.
local s = require "kit.segment"

return s.segment "Jungle_Hurdles" {
  ground = { { 0, 0 }, { 96, 0 } },
  s.sign(10), s.spikes(19),
  s.landmark(33, "large_tree"), s.spikes(47, { cells = 2 }),
  s.spikes(75, { cells = 3 }),
  s.orb(90),
}
