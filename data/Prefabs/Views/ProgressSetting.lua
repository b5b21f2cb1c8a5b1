local ui = require "kit.ui"
local progress = require "kit.progress"

return progress.popup("ProgressSetting", {}, {
  progress.emblem("Compass", "ui/icon_compass"),
  ui.label "Text_Name" { look = "gold", font = 56, h = 110 },
})
