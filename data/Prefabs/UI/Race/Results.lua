-- It keeps to the right, and leaves the podium in view.
local ui = require "kit.ui"

return ui.node "Results" {
  w = 520, h = 700, right = 20,
  RaceResults {
    rewardsPanel = "Rewards", offlinePanel = "Offline", progressPanel = "LevelProgress", progressFill = "LevelFill",
    buttonsPanel = "ResultButtons", standingsGrid = "Standings", rewardsGrid = "RewardRows",
  },
  ui.panel "Board" {
    look = "wood", fill = { 0, 38, 0, 98 }, blocks = true,
    ui.title "Text_Place" { w = 400 },
    ui.column "Standings" { left = 36, right = 36, top = 56, h = 244, spacing = 3, align = "top" },
    ui.panel "Rewards" {
      look = "inset_dark", left = 36, right = 36, top = 310, h = 146,
      ui.label "Header" { font = 24, left = 0, right = 0, top = 8, h = 32 },
      ui.row "RewardRows" { fill = { 8, 42, 8, 10 }, spacing = 6 },
    },
    ui.node "LevelProgress" {
      left = 36, right = 40, top = 462, h = 64,
      ui.bar "LevelBar" { look = "blue", fillName = "LevelFill", label = "Text_XP", left = 44, right = 0, h = 36 },
      ui.image "LevelBadge" {
        sprite = "ui/badge_level", size = 64, left = 0,
        ui.label "Text_Level" { font = 26, wrap = false, fill = 14 },
      },
    },
    ui.panel "Offline" {
      look = "inset_dark", left = 36, right = 36, top = 310, bottom = 42,
      ui.icon { sprite = "ui/icon_flag", size = 72, top = 16 },
      ui.label "Text_Offline" { font = 25, fill = { 24, 92, 24, 14 } },
    },
  },
  ui.button "Button_Share" { round = true, look = "info", icon = "ui/icon_share", size = 76, left = 0, bottom = 8 },
  ui.row "ResultButtons" {
    left = 84, right = 0, bottom = 0, h = 92, spacing = 12, align = "right", alpha = 0,
    ui.button "Button_Home" { look = "plain", icon = "ui/icon_home", w = 112, h = 84 },
    ui.button "Button_Race" { icon = "ui/icon_flag", label = "Text_Race", w = 300, h = 84 },
  },
}
