local bench = require "kit.bench"

return bench.scene {
  Test_Skills {}, bench.track(-30, 70), object "Hero" { position = { -5, 0.6 } },
  race = true,
  hint = "A second game with the same --server joins this room.",
}
