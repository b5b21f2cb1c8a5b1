-- Under a hill by torchlight, or over it for those who manage the double jump.
local s = require "kit.segment"

return s.segment "Jungle_RootTunnel" {
  ground = { { 0, 0 }, { 10, 0 }, { 22, -3 }, { 62, -3 }, { 74, 0 }, { 86, 0 } },
  zoom = 1.25,
  s.sign(7), s.jump(9, { double = 0.4, chance = 0.4 }),
  s.roof(24, 62, 3, { thickness = 3.5, s.stars(36, 5), s.boost(55) }),
  s.torches(30, 42, 54), s.stars(33, 3), s.orb(78),
}
