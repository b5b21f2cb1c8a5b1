-- Blocks of ice to hop, or to smash for those who can.
local s = require "kit.segment"

return s.segment "Snow_IceBlocks" {
  ground = { { 0, 0 }, { 94, 0 } },
  s.ice(19), s.landmark(33, "large_lodge"), s.orb(34), s.ice(48), s.ice(51, 1, { bare = true, chance = 0 }),
  s.ice(77), s.stars(88, 2),
}
