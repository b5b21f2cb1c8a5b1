-- Up two mossy steps to a ruined shrine, then a long slide down its back.
local s = require "kit.segment"

return s.segment "Jungle_TempleSteps" {
  ground = { { 0, 0 }, { 18, 0 }, { 18, 3 }, { 38, 3 }, { 38, 6 }, { 60, 6 }, { 82, 0 }, { 90, 0 } },
  s.stars(24, 3), s.torches(21, 42, 58),
  s.landmark(50, "large_ruin"), s.orb(50),
  s.boost(64), s.stars(69, 5),
}
