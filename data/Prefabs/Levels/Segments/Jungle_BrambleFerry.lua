-- Two rafts bob over a ravine full of brambles.
local s = require "kit.segment"

return s.segment "Jungle_BrambleFerry" {
  ground = { { 0, 0 }, { 22, 0 }, s.pit { size = "LARGE" }, { 58, 0 }, { 84, 0 } },
  zoom = 1.3,
  s.sign(16), s.jump(19),
  s.platform(32, -1, { by = 2 }), s.hop(34, -1),
  s.platform(48, 1, { by = -2 }), s.hop(50, -1),
  s.waterfall(40, 8, 22), s.orb(74), s.stars(64, 3),
}
