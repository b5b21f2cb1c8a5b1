-- The cards that the stand-in ad clients show. They lie over every screen and dialog.

local ui = require "kit.ui"

local ads = {}

function ads.frame(name, fields, backdrop, content)
  return ui.screen(name) {
    order = 350,
    view = false,
    HouseAd(fields),
    ui.backdrop { sprite = "icons/backgrounds/" .. backdrop .. "_background", blocks = true },
    content,
    ui.button "Button_CloseAd" { round = true, look = "danger", icon = "ui/icon_close", right = 24, top = 24, calls = "Close" },
  }
end

local function portrait(hero, place)
  return ui.icon {
    sprite = "icons/character/icon_character_" .. hero, size = 190,
    TweenAnimation { kind = "Scale", to = 1.12, seconds = 0.35 + place * 0.06, ease = "InOutSine", loops = -1, yoyo = true },
  }
end

-- A card that runs for some seconds.
function ads.timed(name, card)
  local portraits = {}
  for place, hero in ipairs(card.heroes) do portraits[place] = portrait(hero, place) end

  return ads.frame(name, { seconds = card.seconds, progress = "Fill" }, card.world, {
    ui.icon { sprite = "ui/logo", size = { 480, 200 }, y = 220 },
    ui.row { y = 10, w = 900, h = 200, spacing = 24, portraits },
    ui.panel {
      look = "dark", layout = "column", w = 820, bottom = 40, pad = 24,
      ui.label { term = card.slogan, look = "heading", font = 40, h = 56 },
      card.hint and ui.label { term = card.hint, font = 24, h = 32 } or false,
      ui.bar { value = 0, look = "gold" },
    },
  })
end

return ads
