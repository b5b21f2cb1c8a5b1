-- A gate bars the road. Its lever lies in plain sight, but those who jump for the stars miss it.
local s = require "kit.segment"

return s.segment "Egypt_TombGate" {
  ground = { { 0, 0 }, { 60, 0 }, s.pit(), { 69, 0 }, { 86, 0 } },
  s.jump(10, { chance = 0.4 }), s.lever(18, { s.gate(36) }), s.torches(32, 40),
  s.orb(47),
}
