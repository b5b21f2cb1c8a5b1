local ui = require "kit.ui"

return ui.popup "Achievements" {
  order = 110, look = "wood", w = 1060, h = 640, y = -16, spacing = 8, pad = { 40, 52, 30, 30 },
  view = { m_ScrollContent = "Content" },
  ui.title "Text_PanelTitle" { term = "achievements" },
  ui.scroll "List" {},
  ui.row "Summary" {
    h = 48, spacing = 12,
    ui.icon { sprite = "ui/icon_star", size = 40 },
    ui.label "Text_CompletedTitle" { term = "completed", font = 26, wrap = false },
    ui.label "Text_Completed" { look = "gold", font = 30, wrap = false },
  },
  ui.button "Button_Social" { round = true, look = "info", icon = "ui/icon_trophy", size = 68, left = -18, top = -18 },
}
