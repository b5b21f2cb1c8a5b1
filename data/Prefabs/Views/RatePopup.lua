local ui = require "kit.ui"

local function stars()
  local row = {}
  for i = 1, 5 do row[i] = ui.icon("Star" .. i) { sprite = "ui/icon_star", size = 96 - 12 * math.abs(i - 3) } end
  return ui.row "Stars" { spacing = 6, row }
end

return ui.popup "RatePopup" {
  w = 800, close = false,
  view = { rateUsRect = "Question", thankYouRect = "Thanks" },
  ui.title { term = "settings_rateus" },
  stars(),
  ui.column "Question" {
    spacing = 24,
    ui.label "Text_Message" { term = "rate_popup_text", font = 30 },
    ui.row {
      ui.button "Button_Later" { term = "rate_popup_later", look = "plain", w = 200 },
      ui.button "Button_Feedback" { term = "rate_popup_feedback", look = "info" },
      ui.button "Button_Rate" { term = "rate_popup_action", w = 240 },
    },
  },
  ui.column "Thanks" {
    spacing = 24, active = false,
    ui.label "Text_ThankYou" { term = "rate_popup_thank_you", font = 30 },
    ui.button "Button_Close" { term = "button_close" },
  },
}
