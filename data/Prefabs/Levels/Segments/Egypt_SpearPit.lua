-- A ferry slides to and fro over a pit of spears, and a scarab nest waits on the far bank.
local s = require "kit.segment"

return s.segment "Egypt_SpearPit" {
  ground = { { 0, 0 }, { 22, 0 }, s.pit { size = "MEDIUM" }, { 44, 0 }, { 98, 0 } },
  zoom = 1.25,
  s.sign(16), s.jump(19),
  s.platform(32, 0.5, { move = "HORIZONTAL", by = 3, speed = "SLOW" }), s.hop(35, 0.5),
  s.orb(57), s.scarabs(80, 7), s.stars(88, 3),
}
