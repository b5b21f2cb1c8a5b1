-- What the lists of players share.
local ui = require "kit.ui"

local social = {}

local function with(base, additions)
  for _, item in ipairs(additions) do base[#base + 1] = item end
  return base
end

-- The inset of a `view`, which is a TableView, placed by `p`. Its status stands under the faint `emblem`.
function social.list(name, view, emblem, p)
  view.grid, view.scrollView, view.statusText, view.emptyPicture = "Rows", "Scroll", "Text_Status", "Emblem"
  p.look = "inset"
  return ui.panel(name)(with(p, {
    view,
    ui.icon "Emblem" { sprite = emblem, size = 96, y = 44, color = "#ffffff40" },
    ui.label "Text_Status" { look = "faint", font = 24, align = "top", left = 30, right = 30, y = -56, h = 90 },
    ui.scroll "Scroll" { content = "Rows", fill = { 6, 6, 4, 6 }, spacing = 6 },
  }))
end

-- A row with a player's portrait and name, under which there is room for a `social.detail`. `item` is its component,
-- `p.controls` the width that the buttons take on the right, and `p.level = false` leaves the level out.
function social.row(name, item, p)
  local hasLevel = p.level ~= false
  item.usernameText, item.levelText = "Text_Name", hasLevel and "Text_Level" or nil
  item.inventoryIcon, item.inventoryContainer = "Hero", "Portrait"
  return ui.panel(name)(with({
    look = "row", h = 84, button = p.button,
    item,
    ui.icon "Portrait" {
      sprite = "ui/portrait_frame", size = 66, left = 10, y = 2,
      ui.icon "Hero" { size = 62, y = 3 },
      hasLevel and ui.icon "Level" {
        sprite = "ui/badge_level", size = 36, right = -12, bottom = -6,
        ui.label "Text_Level" { look = "light", font = 17, wrap = false, fill = 6 },
      },
    },
    ui.label "Text_Name" {
      font = 26, bold = true, literal = true, wrap = false, align = "left",
      left = 94, right = p.controls, top = p.oneLine and 23 or 10, h = 34,
    },
  }, p))
end

function social.detail(name, p)
  p.font, p.wrap, p.align, p.left, p.bottom, p.h = 19, false, "left", 94, 15, 26
  return ui.label(name)(p)
end

return social
