local ui = require "kit.ui"

return ui.popup "LanguageSwitch" {
  w = 620,
  ui.title "Text_Header" { term = "language" },
  ui.grid "Languages" { cell = { 150, 118 }, pad = { 0, 10 } },
  ui.label "Text_More_Languages" { term = "coming_soon", font = 24, look = "faint" },
  ui.button "Button_Continue" { term = "continue", w = 260, active = false },
}
