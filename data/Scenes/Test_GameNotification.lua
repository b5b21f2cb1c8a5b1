local bench = require "kit.bench"
local ui = require "kit.ui"

return bench.scene {
  Test_GameNotification {},
  keys = { F1 = "ShowSequence" },
  hint = "F1: four messages in a row",
  controls = ui.node "NotificationScreenCenter" { w = 0, h = 60, top = 240 },
}
