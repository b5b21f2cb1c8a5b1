local ui = require "kit.ui"

local GROUND = 194

-- The screen dresses each body as the hero that it is named after.
local function runner(hero, x, sway, seconds)
  local body = include "Prefabs/Characters/CharacterAnimation"
  body.object = hero
  return ui.stage "Runner" {
    x = x, bottom = GROUND, scale = 56,
    TweenAnimation {
      kind = "AnchoredMove", to = { sway, 0 }, relative = true, seconds = seconds, ease = "InOutSine", loops = -1, yoyo = true,
    },
    body,
  }
end

return ui.screen "Loading" {
  view = { OverrideOnBackButton = true, loadingSlider = "Progress", loadingText = "Text_Loading" },
  ui.backdrop { sprite = "icons/backgrounds/jungle_background" },
  -- Once more at a fixed size, so that its ground is under the runners in a window of any usual shape.
  ui.image "Scenery" { sprite = "icons/backgrounds/jungle_background", size = { 1760, 990 }, bottom = -30 },
  ui.icon "Title" { sprite = "ui/logo", size = { 640, 267 }, anchor = { 0.5, 0.77 } },
  runner("ari", -320, 70, 1.7),
  runner("bryn", -80, -60, 1.3),
  runner("cleo", 70, 60, 1.5),
  runner("dutch", 320, -50, 1.9),
  ui.bar "Progress" { slider = true, look = "gold", w = 760, h = 38, bottom = 82 },
  ui.label "Text_Loading" { w = 900, h = 44, bottom = 30 },
}
