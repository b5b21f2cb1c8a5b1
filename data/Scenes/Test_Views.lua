local ui = require "kit.ui"

return ui.screen "Test_Views" {
  view = Test_Views {},
  ui.image { color = "#14464a" },
  ui.label "Text_Message" { text = "An empty screen", look = "heading", font = 48 },
}
