local ui = require "kit.ui"
local hud = require "kit.hud"

local screen = ui.screen "Tutorial" {
  view = {
    OverrideOnBackButton = true, parallax = "Parallax", segment = "Jungle_Tutorial", startLocation = "StartLocation",
    uiRoot = "Container/Canvas",
  },
  hud.controls(),
  ui.button "SkipButton" {
    look = "plain", icon = "ui/icon_skip", label = "SkipButtonLabel", w = 170, h = 60, right = 20, bottom = 20,
  },
  ui.image "Curtain" {
    color = "#00000000",
    TweenAnimation { kind = "Fade", from = 0, to = 1, seconds = 3, id = "fadeOut", autoPlay = false },
  },
}
table.insert(screen, {
  include "Prefabs/Levels/RaceCamera",
  object "Parallax" { LevelParallax {} },
  include "Prefabs/Levels/Segments/Special/Jungle_Tutorial",
})
return screen
