local bench = require "kit.bench"

return bench.scene {
  Test_Tween {},
  at = { -5, -2 },
  below = object "Star" { SpriteRenderer { sprite = "ui/icon_star" } },
  hint = "After two seconds the star leaps.",
}
