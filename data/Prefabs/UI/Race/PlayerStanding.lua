local ui = require "kit.ui"

return ui.panel "PlayerStanding" {
  look = "row", w = 448, h = 58,
  ui.image "Highlight" { sprite = "ui/row_highlight" },
  ui.image "PlaceBG" {
    sprite = "ui/button_round_wood", size = 40, left = 8, y = 2,
    ui.label "Place" { look = "heading", font = 24, y = 2 },
  },
  ui.icon "Portrait" { size = 58, left = 48, y = 5 },
  ui.label "Username" { literal = true, bold = true, font = 23, align = "left", wrap = false, fill = { 110, 4, 182, 8 } },
  ui.label "Time" { font = 21, align = "right", wrap = false, w = 78, h = 30, right = 102, y = 2 },
  ui.button "ProfileButton" { round = true, look = "info", icon = "ui/icon_profile", size = 44, right = 52, y = 2 },
  ui.button "AddFriendButton" { round = true, icon = "ui/icon_add_friend", size = 44, right = 6, y = 2 },
}
