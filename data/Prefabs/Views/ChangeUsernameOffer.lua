local ui = require "kit.ui"
local username = require "kit.username"

return ui.popup "ChangeUsernameOffer" {
  order = 150, w = 660, spacing = 10, close = false,
  view = { newUsername = "Input_Username" },
  ui.title "Text_Header" {},
  ui.row {
    h = 104,
    ui.icon { sprite = "ui/icon_crown", size = 88 },
    ui.label "Text_Offer" { grow = 1, align = "left" },
  },
  username.form(),
  ui.row {
    spacing = 24,
    ui.button "Button_Close" { w = 240, look = "plain", label = "Text_Notnow", text = "Not now" },
    ui.button "Button_Save" { w = 240, text = "Save" },
  },
}
