-- Burners that the leader lights, and a gate that opens only from the ledge above them.
local s = require "kit.segment"

return s.segment "Jungle_FireWalk" {
  ground = { { 0, 0 }, { 104, 0 } },
  zoom = 1.25,
  s.fire(20), s.jump(37, { chance = 0.6 }),
  s.ledge(44, 62, 6, { s.lever(55, { s.gate(74) }) }),
  s.jump(67, { bare = true, chance = 0.5 }), s.orb(53),
  s.spikes(94, { bare = true, from = "PROGRESS_06" }),
}
