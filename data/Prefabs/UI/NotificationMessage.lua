local ui = require "kit.ui"

return ui.panel "NotificationMessage" {
  look = "toast", layout = "column", w = 640, top = 0, alpha = 1,
  NotificationMessage { group = ".", background = ".", message = "Text_Message" },
  ui.label "Text_Message" { font = 26 },
}
