local ui = require "kit.ui"

return ui.node "PlayerEventNotificationItem" {
  w = 420, h = 38, alpha = 0,
  ui.label { font = 28, outline = 0.13, align = "left", wrap = false },
}
