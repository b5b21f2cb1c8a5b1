local bench = require "kit.bench"
local ui = require "kit.ui"

return bench.scene {
  AudioTest { muteToggle = "Mute", stopAll = "Button_Stop", playAll = "Button_Play" },
  keys = { F1 = "PickStar", F2 = "UseUltimate" },
  hint = "F1: a mine    F2: an ultimate weapon",
  controls = ui.row {
    x = 0, y = 0,
    ui.button "Button_Play" { text = "Play" },
    ui.button "Button_Stop" { text = "Stop", look = "danger" },
    ui.label { text = "Mute effects", w = 200, align = "right" },
    ui.toggle "Mute" {},
  },
}
