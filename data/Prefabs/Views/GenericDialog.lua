local ui = require "kit.ui"

return ui.popup "GenericDialog" {
  order = 300, w = 720,
  view = { OverrideOnBackButton = true },
  ui.title "HeaderTitle" { term = "notice_title" },
  -- Dark, since messages pick names out in yellow.
  ui.panel "Message" { look = "inset_dark", h = 190, ui.label "Text_Message" { font = 32, fill = { 22, 12 } } },
  ui.row {
    spacing = 24,
    ui.button "Button_Action" { w = 250 },
    ui.button "Button_Action2" { w = 250, look = "info", active = false },
  },
}
