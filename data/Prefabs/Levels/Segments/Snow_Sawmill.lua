-- One spiked log patrols the road and must be jumped. The next two swing overhead, and punish a jump.
local s = require "kit.segment"

return s.segment "Snow_Sawmill" {
  ground = { { 0, 0 }, { 100, 0 } },
  zoom = 1.2,
  s.jump(14), s.saw(20, 0.2, { move = "HORIZONTAL", by = 3, speed = "VERYFAST" }),
  s.landmark(40, "large_lodge"), s.orb(42),
  s.stars(55, 8), s.saw(60, 4, { by = 4, speed = "VERYFAST" }), s.saw(72, 4, { by = 4, speed = "VERYFAST", phase = 1 }),
  s.boost(84), s.stars(89, 3),
}
