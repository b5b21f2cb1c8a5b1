-- A climb through the pines to a ridge, with shards on its crest.
local s = require "kit.segment"

return s.segment "Snow_PineRidge" {
  ground = { { 0, 0 }, { 6, 0 }, { 28, 8 }, { 60, 8 }, { 80, 1 }, { 88, 1 } },
  s.stars(9, 5), s.landmark(33, "large_pines"), s.spikes(46, { cells = 2 }), s.boost(64), s.orb(78),
}
