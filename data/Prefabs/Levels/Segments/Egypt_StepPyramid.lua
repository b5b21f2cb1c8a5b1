-- Up the steps of a pyramid to the orb on its top, and down the far side.
local s = require "kit.segment"

return s.segment "Egypt_StepPyramid" {
  ground = {
    { 0, 0 }, { 16, 0 }, { 16, 3 }, { 33, 3 }, { 33, 6 }, { 56, 6 }, { 56, 3 }, { 68, 3 }, { 68, 0 }, { 88, 0 },
  },
  zoom = 1.2,
  s.stars(22, 2), s.torches(36, 53), s.landmark(45, "large_gate"), s.orb(45),
  s.jump(54, { chance = 0.5 }), s.boost(76), s.stars(80, 3),
}
