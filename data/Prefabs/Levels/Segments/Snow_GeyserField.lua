-- Three geysers, each with a beat of its own.
local s = require "kit.segment"

return s.segment "Snow_GeyserField" {
  ground = { { 0, 0 }, { 30, 0 }, { 36, 1.5 }, { 58, 1.5 }, { 64, 0 }, { 96, 0 } },
  s.geyser(19, 3), s.geyser(48, 2.4), s.geyser(77, 3.6), s.orb(90),
}
