local ui = require "kit.ui"

return ui.screen "Notifications" {
  order = 250,
  view = false,
  Notifications { grid = "Toasts" },
  ui.column "Toasts" { w = 640, top = 84, spacing = 8, align = "top" },
}
