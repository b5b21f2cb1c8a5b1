local ui = require "kit.ui"

return ui.popup "GenericDialog" {
  order = 300, w = 720,
  view = { OverrideOnBackButton = true },
  ui.title "HeaderTitle" { term = "notice_title" },
  ui.label "Text_Message" { font = 32, h = 190 },
  ui.row {
    spacing = 24,
    ui.button "Button_Action" { w = 250 },
    ui.button "Button_Action2" { w = 250, look = "info", active = false },
  },
}
