local ui = require "kit.ui"

return ui.button "LanguageButton" {
  look = "plain", label = false, size = { 150, 118 }, event = "CLICK_SELECT",
  ui.node "Mask" { fill = { 18, 14, 18, 24 }, ui.icon "Flag" { size = { 114, 80 } } },
  -- The language in use.
  ui.icon "Chosen" { sprite = "ui/icon_check", size = 48, right = -6, bottom = -2, active = false },
}
