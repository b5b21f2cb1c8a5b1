local ui = require "kit.ui"

local function benefit(label, term, icon)
  return ui.panel "Benefit" {
    look = "row", h = 84,
    ui.icon { sprite = icon, size = 56, left = 18, y = 2 },
    ui.label(label) { term = term, align = "left", fill = { 92, 8, 16, 12 } },
  }
end

return ui.popup "FacebookConnect" {
  spacing = 10,
  ui.title { term = "home_facebook_connect", look = "blue" },
  benefit("Text_Diamonds", nil, "ui/icon_diamond"),
  benefit("Text_Friends", "facebook_connect_friends", "ui/icon_friends"),
  benefit("Text_Devices", "facebook_connect_devices", "ui/icon_refresh"),
  ui.label "Text_Spam" { term = "facebook_connect_spam", look = "faint", font = 22, h = 40 },
  ui.button "Button_Connect" {
    term = "facebook_connect_button", look = "info", icon = "icons/social/icon_service_facebook", w = 300,
  },
}
