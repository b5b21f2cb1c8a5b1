-- A hall of sarcophagi, which each racer opens or shuts for the next.
local s = require "kit.segment"

return s.segment "Egypt_HallOfKings" {
  ground = { { 0, 0 }, { 94, 0 } },
  zoom = 1.2,
  s.roof(12, 80, 11),
  s.torches(18, 38, 52, 74), s.sarcophagus(28), s.orb(45), s.sarcophagus(62), s.stars(82, 4),
}
