-- Spiked logs swing up and down across the road.
local s = require "kit.segment"

return s.segment "Snow_Sawmill" {
  ground = { { 0, 0 }, { 94, 0 } },
  zoom = 1.2,
  s.stars(16, 3), s.saw(28, 0.3, { by = 9, speed = "FAST" }), s.landmark(44, "large_lodge"), s.orb(44),
  s.stars(52, 3), s.saw(64, 0.3, { by = 9, speed = "FAST", phase = 1 }), s.boost(76), s.stars(81, 4),
}
