-- What is left of a causeway: three gaps, each landing higher than the last.
local s = require "kit.segment"

return s.segment "Egypt_BrokenCauseway" {
  ground = {
    { 0, 0 }, { 18, 0 }, s.chasm(), { 26, 1 }, { 44, 1 }, s.chasm(), { 53, 2.5 }, { 71, 2.5 }, s.chasm(), { 80, 4 }, { 92, 4 },
    { 100, 1 }, { 106, 1 },
  },
  zoom = 1.2,
  s.sign(11), s.landmark(35, "medium_obelisk"), s.landmark(62, "medium_obelisk"), s.orb(92),
}
