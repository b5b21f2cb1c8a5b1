local ui = require "kit.ui"

return ui.popup "Web" {
  ui.title { term = "settings_website" },
  ui.icon { sprite = "ui/logo", size = { 420, 175 } },
  ui.label "Text_Message" { term = "web_message" },
}
