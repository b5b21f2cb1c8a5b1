local bench = require "kit.bench"
local ui = require "kit.ui"

return bench.scene {
  Test_EventSystem {},
  hint = "Controls with nothing behind them.",
  controls = ui.column {
    w = 400, y = 0,
    ui.button "Button_Try" { text = "Button" }, ui.toggle "Toggle" {}, ui.slider "Slider" {}, ui.input "Input" { text = "Type here" },
  },
}
