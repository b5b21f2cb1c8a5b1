local ui = require "kit.ui"

local function runner(hero, x, delay)
  return ui.icon(hero) {
    sprite = "icons/character/icon_character_" .. hero, size = 150, x = x, bottom = 118,
    TweenAnimation {
      kind = "AnchoredMove", to = { 0, 22 }, relative = true, delay = delay, seconds = 0.32, loops = -1, yoyo = true,
    },
  }
end

return ui.screen "Loading" {
  view = { OverrideOnBackButton = true, loadingSlider = "Progress", loadingText = "Text_Loading" },
  ui.backdrop { sprite = "icons/backgrounds/jungle_background" },
  ui.image "Shade" { sprite = "ui/gradient", color = "#12230fd0", left = 0, right = 0, bottom = 0, h = 260, rotation = 180 },
  ui.icon "Title" { sprite = "ui/logo", size = { 680, 284 }, y = 130 },
  runner("ari", -255, 0),
  runner("bryn", -85, 0.16),
  runner("cleo", 85, 0.32),
  runner("dutch", 255, 0.48),
  ui.bar "Progress" { slider = true, look = "gold", w = 760, h = 38, bottom = 82 },
  ui.label "Text_Loading" { w = 900, h = 44, bottom = 30 },
}
