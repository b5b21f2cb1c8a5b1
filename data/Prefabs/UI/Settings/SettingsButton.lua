local ui = require "kit.ui"

return ui.node "SettingsButton" {
  size = { 300, 72 },
  ui.node "ActionButton" {
    -- The row announces its own click, as switching on or off.
    ui.button "ActionBg" {
      look = "info", label = false, event = "NONE", w = 300, h = 72,
      ui.icon "Icon" { size = 46, left = 16, y = 4 },
    },
  },
  ui.label "Description" { look = "heading", font = 26, fill = { 68, 6, 16, 14 } },
}
