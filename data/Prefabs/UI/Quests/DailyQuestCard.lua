local ui = require "kit.ui"

local function difficulty(name, color)
  return ui.node(name) {
    top = 16, h = 132,
    ui.glow { color = color, size = { 220, 140 }, y = 8 },
    ui.icon { sprite = "icons/quests/quest_" .. name, size = 108, top = 0 },
    ui.label { term = "quest_" .. name, look = "heading", color = color, font = 24, bottom = 0, h = 30 },
  }
end

return ui.panel "DailyQuestCard" {
  look = "parchment", size = { 328, 480 },
  DailyQuestsCardView {
    easyDiff = "easy", mediumDiff = "medium", hardDiff = "hard", questInfo = "Quest", questNone = "NoQuest",
    title = "Title", description = "Description", progress = "Progress", progressSlider = "Fill",
    rewardContainer = "RewardList", skipButton = "Button_Skip", skip = "Button_Skip",
    completeRect = "Complete", completedText = "Complete_Text", textComebackTomorrow = "Comeback",
  },
  difficulty("easy", "#8cec52"),
  difficulty("medium", "#ffd83d"),
  difficulty("hard", "#ff7a5c"),
  ui.node "Quest" {
    fill = { 26, 150, 26, 24 },
    ui.label "Title" { bold = true, font = 28, wrap = false, top = 0, h = 36 },
    ui.label "Description" { font = 21, top = 36, h = 76 },
    ui.bar { label = "Progress", top = 116 },
    ui.panel "RewardBg" {
      look = "inset", top = 154, h = 80,
      ui.label "Reward" { look = "faint", bold = true, font = 17, top = 5, h = 22 },
      ui.row "RewardList" { size = { 260, 64 }, scale = 0.72, x = 8, y = -10 },
    },
    ui.button "Button_Skip" { look = "info", icon = "ui/icon_video", label = "Skip_Text", w = 180, h = 62, bottom = 2 },
    ui.row "Complete" {
      bottom = 2, h = 62, spacing = 8,
      ui.icon { sprite = "ui/icon_check", size = 48 },
      ui.label "Complete_Text" { look = "good", font = 32, wrap = false },
    },
  },
  ui.column "NoQuest" {
    fill = 36,
    ui.icon { sprite = "ui/icon_clock", size = 110, alpha = 0.6 },
    ui.label "Comeback" { look = "faint", bold = true, font = 28, h = 110 },
  },
}
