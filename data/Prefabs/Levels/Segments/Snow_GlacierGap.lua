-- A beam of light and an island are all that crosses the glacier's teeth.
local s = require "kit.segment"

return s.segment "Snow_GlacierGap" {
  ground = { { 0, 0 }, { 22, 0 }, s.pit { size = "LARGE" }, { 60, 0 }, { 88, 0 } },
  zoom = 1.3,
  s.sign(16), s.jump(19),
  s.platform(32, -0.5, { energy = true, by = 2 }), s.hop(34, -0.5),
  s.ledge(42, 54, 1.5, { s.jump(52) }),
  s.orb(78),
}
