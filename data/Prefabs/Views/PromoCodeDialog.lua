local ui = require "kit.ui"

return ui.popup "PromoCodeDialog" {
  order = 120, spacing = 12,
  view = { codeInput = "Code" },
  ui.title "Text_Header" { term = "promo_code_title", text = "PROMO CODE" },
  ui.icon { sprite = "ui/icon_promo", size = 96 },
  ui.label "Text_Offer" { term = "promo_code_info", text = "Enter your Promo Code to get rewards", h = 44 },
  ui.input "Code" { placeholder = "PromoCodeLabel", term = "promo_code_label", text = "CODE", font = 32, limit = 32, w = 440, h = 64 },
  ui.label "Text_ErrorMessage" { look = "error", font = 24, literal = true, h = 52 },
  ui.button "Button_Submit" { label = "SubmitLabel", term = "feedback_submit", text = "Submit", w = 260 },
}
