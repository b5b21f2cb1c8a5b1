local ui = require "kit.ui"

local stars = {}
for n = 1, 5 do stars[n] = ui.icon("Star" .. n) { sprite = "ui/icon_star_empty", size = 32 } end

return ui.panel "AchievementCard" {
  look = "row", w = 960, h = 128,
  AchievementCardView {
    m_progress = "Fill", m_progressBar = "Bar", m_starBar = "Stars",
    starNormal = "ui/icon_star", starEmpty = "ui/icon_star_empty",
  },
  ui.icon "Emblem" { size = 104, left = 16, y = 2 },
  ui.label "Text_Title" { bold = true, font = 30, align = "left", wrap = false, left = 136, w = 290, top = 10, h = 38 },
  ui.row "Stars" { left = 428, w = 172, top = 12, h = 34, spacing = 2, align = "right", stars },
  ui.label "Text_Info" { font = 22, align = "left", wrap = false, left = 136, w = 464, top = 46, h = 30 },
  ui.bar "Bar" { label = "Text_Progress", left = 134, w = 468, bottom = 18 },
  ui.panel "RewardBg" {
    look = "inset", right = 190, w = 152, h = 92, y = 2,
    ui.label "Text_RewardLabel" {
      look = "faint", bold = true, font = 18, top = 8, h = 24,
      ui.icon { size = 46, left = 10, top = 28 },
    },
    ui.label "Text_Reward" { look = "gold", font = 32, wrap = false, fill = { 58, 34, 8, 8 } },
  },
  ui.button "Button_Claim" { label = "Claim_Label", event = "CLICK_CLAIM", w = 160, h = 72, right = 18, y = 2 },
  ui.label "Text_Completed" {
    look = "good", font = 36, wrap = false, align = "left", right = 24, w = 230, h = 60, y = 2,
    ui.icon { sprite = "ui/icon_check", size = 56, left = -66 },
  },
}
