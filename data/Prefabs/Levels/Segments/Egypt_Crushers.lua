-- Spiked columns stamp on a temple floor.
local s = require "kit.segment"

return s.segment "Egypt_Crushers" {
  ground = { { 0, 0 }, { 92, 0 } },
  zoom = 1.2,
  s.roof(16, 72, 8.5, { thickness = 8 }),
  s.stars(18, 3), s.crusher(32, { speed = "FAST" }), s.stars(39, 4), s.crusher(56, { speed = "FAST", phase = 0.45 }),
  s.torches(22, 44, 66), s.orb(80), s.stars(62, 4),
}
