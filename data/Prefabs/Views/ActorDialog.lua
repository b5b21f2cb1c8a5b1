local ui = require "kit.ui"

-- It hangs at the top, clear of the racers and of the buttons that the tutorials point at.
return ui.screen "ActorDialog" {
  order = 150,
  view = { OverrideOnBackButton = true, dialogRectTransform = "Dialog", actorIcon = "Actor", tapCatcher = "TapCatcher" },
  ViewTapCatcher {},
  ui.node "TapCatcher" { blocks = true },
  ui.node "Dialog" {
    w = 900, h = 200, top = 66,
    ui.panel "Bubble" {
      fill = { 120, 8, 0, 8 },
      ui.label "Text_Message" { fill = { 104, 28, 40, 58 }, font = 29, align = "left" },
      ui.label "Text_Continue" { right = 40, bottom = 30, w = 400, h = 28, font = 20, look = "faint", align = "right" },
    },
    ui.icon "Frame" { sprite = "ui/portrait_frame", size = 200, left = 0 },
    ui.icon "Actor" { sprite = "icons/tutorial/icon_character_dutch", size = 190, left = 5, y = 8 },
  },
}
