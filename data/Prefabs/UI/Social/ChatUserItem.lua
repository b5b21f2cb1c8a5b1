local ui = require "kit.ui"

return ui.node "ChatUserItem" {
  h = 64,
  ChatUserItem {},
  ui.image "Background" {
    button = true,
    ui.icon "Portrait" { size = 54, left = 8, y = 3 },
    ui.label "Username" { font = 23, literal = true, wrap = false, align = "left", fill = { 68, 4, 12, 10 } },
  },
}
