local ui = require "kit.ui"

-- A banner that stops no tap, since it comes up in the middle of races.
return ui.screen "SlowInternet" {
  order = 120,
  ui.panel "Banner" {
    look = "toast", w = 620, h = 104, top = 96,
    ui.icon { sprite = "ui/icon_offline", size = 64, left = 24 },
    ui.label "Title" { term = "slow_internet_title", look = "gold", align = "left", fill = { 104, 14, 24, 54 } },
    ui.label "Body" { term = "slow_internet_body", font = 22, align = "left", fill = { 104, 50, 24, 18 } },
  },
}
