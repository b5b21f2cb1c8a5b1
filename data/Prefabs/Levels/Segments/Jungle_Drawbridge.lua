-- A lever throws a bridge over the stakes. The second pit has none.
local s = require "kit.segment"

return s.segment "Jungle_Drawbridge" {
  ground = { { 0, 0 }, { 30, 0 }, s.pit { bare = true }, { 38, 0 }, { 64, 0 }, s.pit(), { 72, 0 }, { 88, 0 } },
  s.lever(14, { s.bridge(30) }), s.stars(28, 5),
  s.torches(22, 44), s.orb(50),
}
