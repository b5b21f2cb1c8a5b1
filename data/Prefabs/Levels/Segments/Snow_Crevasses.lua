-- Two cracks in the glacier, the second with a drop behind it.
local s = require "kit.segment"

return s.segment "Snow_Crevasses" {
  ground = { { 0, 0 }, { 20, 0 }, s.chasm(), { 28, 0 }, { 42, 0 }, { 48, 2 }, { 58, 2 }, s.chasm(), { 68, -1 }, { 88, -1 } },
  s.sign(14), s.orb(42), s.stars(79, 3),
}
