local ui = require "kit.ui"
local username = require "kit.username"

return ui.popup "ChangeUsername" {
  order = 150, w = 620, spacing = 10,
  view = { newUsername = "Input_Username" },
  ui.title "Text_Header" {},
  username.form(),
  ui.row { ui.button "Button_Save" { w = 240, text = "Save" } },
}
