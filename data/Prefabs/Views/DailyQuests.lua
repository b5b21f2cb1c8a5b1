local ui = require "kit.ui"

return ui.popup "DailyQuests" {
  look = "wood", w = 1100, h = 630, y = -16, spacing = 6, pad = { 40, 58, 40, 32 },
  ui.title "Text_PanelTitle" { term = "home_quests" },
  ui.row "Cards" { DailyQuestsTableView { grid = "." }, h = 480 },
  ui.row {
    h = 50, spacing = 12,
    ui.icon { sprite = "ui/icon_clock", size = 40 },
    ui.label "Text_Refresh" { term = "refresh_after", font = 26, wrap = false },
    ui.label "Text_Time" { look = "gold", font = 30, w = 140, align = "left", wrap = false },
  },
}
