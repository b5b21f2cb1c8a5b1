local ui = require "kit.ui"

return ui.node "PlayerEventNotificationItem" {
  w = 420, h = 32, alpha = 0,
  ui.label { font = 25, align = "left", wrap = false },
}
