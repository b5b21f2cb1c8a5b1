-- Down into a palm hollow, over its dry well and out again.
local s = require "kit.segment"

return s.segment "Egypt_Oasis" {
  ground = { { 0, 0 }, { 6, 0 }, { 22, -5 }, { 42, -5 }, s.pit(), { 50, -5 }, { 66, -5 }, { 80, 0 }, { 88, 0 } },
  s.stars(8, 4), s.landmark(29, "large_palms"), s.orb(28),
  s.landmark(60, "large_palms"), s.boost(65), s.stars(72, 4),
}
