local ui = require "kit.ui"

return ui.popup "ReportPanel" {
  w = 780, spacing = 12,
  view = { m_issueField = "Issue" },
  ui.title "Text_Header" { term = "feedback_header" },
  ui.input "Issue" { term = "feedback_placeholder", multiline = true, limit = 2000, h = 220 },
  ui.label "Text_Status" { font = 24, h = 36 },
  ui.button "Button_Submit" { term = "feedback_submit", icon = "ui/icon_send" },
}
