local bench = require "kit.bench"

return bench.scene {
  LuaFrameworkDemo { console = "Left", consoleRight = "Right" },
  controls = {
    bench.console("Left", { left = 8, w = 500, top = 8, bottom = 8 }),
    bench.console("Right", { left = 516, right = 8, top = 8, bottom = 8 }),
  },
}
