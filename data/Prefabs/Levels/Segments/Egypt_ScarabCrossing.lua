-- Two swarms of scarabs run at the racers, out of step with each other.
local s = require "kit.segment"

return s.segment "Egypt_ScarabCrossing" {
  ground = { { 0, 0 }, { 44, 0 }, { 52, -2 }, { 94, -2 } },
  s.scarabs(28, 7), s.orb(46), s.scarabs(74, 7, 1.2), s.stars(84, 3),
}
