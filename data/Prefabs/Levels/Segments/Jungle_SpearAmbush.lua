-- Whoever pulls the lever raises spears behind, for the racers who follow.
local s = require "kit.segment"

return s.segment "Jungle_SpearAmbush" {
  ground = { { 0, 0 }, { 52, 0 }, { 62, 2 }, { 92, 2 } },
  s.stars(6, 3), s.landmark(16, "medium_totem"),
  s.jump(19), s.lever(42, { reversible = true, s.spears(27, 0.1) }),
  s.orb(54), s.spikes(76, { size = "SMALL" }),
}
