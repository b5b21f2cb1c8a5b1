local fx = require "kit.fx"

-- The body lands after 0.6 seconds, lies a moment and goes up in smoke.
return fx.effect "FallenHero" {
  with = {
    FallenHero {},
    object "Body" {
      TweenAnimation { kind = "Scale", from = 1, to = 0, delay = 1.05, seconds = 0.12 },
      include "Prefabs/Characters/CharacterAnimation",
    },
  },
  fx.puffs {
    delay = 0.6, burst = 6, area = { 2.6, 0 }, spread = 170, speed = { 3, 6 }, size = { 0.6, 1 }, color = fx.DUST,
  },
  fx.puffs { at = { 0, 0.6 }, delay = 1, burst = 8, area = { 2.6, 0.4 }, speed = { 1, 4 }, size = { 1.2, 1.8 } },
}
