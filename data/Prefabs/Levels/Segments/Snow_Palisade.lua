-- The wall of an outpost, its yard, and the ditch behind it.
local s = require "kit.segment"

return s.segment "Snow_Palisade" {
  ground = { { 0, 0 }, { 62, 0 }, s.pit(), { 70, 0 }, { 86, 0 } },
  s.spikes(20, { size = "SMALL" }), s.landmark(32, "medium_flag"), s.landmark(44, "large_lodge"), s.torches(37, 51),
  s.orb(44), s.stars(78, 3),
}
