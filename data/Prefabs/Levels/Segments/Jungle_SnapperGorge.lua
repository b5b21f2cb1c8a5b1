-- A pad, then a gorge of snapping plants too wide for one jump.
local s = require "kit.segment"

return s.segment "Jungle_SnapperGorge" {
  ground = { { 0, 0 }, { 8, 0 }, { 20, 3 }, { 34, 3 }, s.pit { size = "MEDIUM" }, { 52, 1 }, { 76, 1 }, { 84, 0 }, { 90, 0 } },
  zoom = 1.3,
  s.stars(8, 3), s.boost(23), s.sign(29), s.jump(31, { double = 0.5, speed = 20, hint_to = 46 }),
  s.orb(74),
}
