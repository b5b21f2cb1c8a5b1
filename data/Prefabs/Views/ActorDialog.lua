local ui = require "kit.ui"

-- It hangs at the top, clear of the racers and of the buttons that the tutorials point at: in the lobby the heroes'
-- heads begin just below it.
return ui.screen "ActorDialog" {
  order = 150,
  view = { OverrideOnBackButton = true, dialogRectTransform = "Dialog", actorIcon = "Actor", tapCatcher = "TapCatcher" },
  ViewTapCatcher {},
  ui.node "TapCatcher" { blocks = true },
  ui.node "Dialog" {
    w = 900, h = 150, top = 60,
    ui.panel "Bubble" {
      fill = { 88, 4, 0, 4 },
      ui.label "Text_Message" { fill = { 72, 16, 40, 42 }, font = 27, align = "left" },
      ui.label "Text_Continue" { right = 40, bottom = 26, w = 400, h = 24, font = 19, look = "faint", align = "right" },
    },
    ui.icon "Frame" { sprite = "ui/portrait_frame", size = 150, left = 0 },
    ui.icon "Actor" { sprite = "icons/tutorial/icon_character_dutch", size = 142, left = 4, y = 5 },
  },
}
