local ui = require "kit.ui"

-- As high as it is with the continue button, so that the flags stay where they are when it comes.
return ui.popup "LanguageSwitch" {
  w = 620, h = 372, align = "top",
  ui.title "Text_Header" { term = "language" },
  ui.grid "Languages" { cell = { 150, 118 }, pad = { 0, 10 } },
  ui.label "Text_More_Languages" { term = "coming_soon", font = 24, look = "faint" },
  ui.button "Button_Continue" { term = "continue", w = 260, active = false },
}
