-- What the two cards with a player's statistics share.
local ui = require "kit.ui"

local profile = {}

local BAR_COLOURS = { "gold", "blue", "green", "purple" }

-- How often the player has finished in each place.
function profile.places(width)
  local bars = {}
  for place, colour in ipairs(BAR_COLOURS) do
    bars[place] = ui.node("Place" .. place) {
      h = 48,
      ui.icon "Medal" { sprite = "ui/medal_" .. place, size = 48, left = 0 },
      ui.image "Track" { sprite = "ui/bar", left = 112, right = 0, h = 36 },
      ui.node "Share" {
        left = 112, right = 0, h = 36,
        RankProgresBar {},
        ui.image "Fill" { sprite = "ui/fill_" .. colour, fill = 4 },
        ui.label "Caption" { font = 24, bold = true, wrap = false, left = -62, w = 56 },
        ui.label "Label" { look = "light", font = 22 },
      },
    }
  end
  return ui.panel "RankPanel" {
    look = "inset", layout = "column", w = width, pad = { 20, 10, 20, 14 }, spacing = 8,
    ui.label "Text_RankPanelTitle" { bold = true, h = 40 },
    bars,
  }
end

-- A line of a picture, a caption and a figure. `p.icon`, `p.caption` and `p.value` name them.
function profile.fact(p)
  return ui.panel {
    look = "row", h = 66,
    ui.icon(p.icon or "Icon") { sprite = p.sprite, size = 52, left = 12, y = 2 },
    ui.label(p.caption) { term = p.term, font = 24, align = "left", fill = { 76, 4, p.value and 110 or 16, 8 } },
    p.value and ui.label(p.value) { font = 30, bold = true, wrap = false, align = "right", right = 18, w = 90, y = 2 } or false,
  }
end

return profile
