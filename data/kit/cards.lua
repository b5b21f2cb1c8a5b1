-- The small and the large form of a skill card or a gear item.
local ui = require "kit.ui"

local cards = {}

-- Gives a widget a box in fractions of its parent, since every list has a card size of its own.
local function share(left, bottom, right, top, widget)
  local rect = widget[1]
  rect.anchorMin, rect.anchorMax = { left, bottom }, { right, top }
  return widget
end

-- With `forLobby` it can show its type and be marked as chosen.
function cards.small(name, forLobby)
  return ui.node(name) {
    size = { 104, 136 }, alpha = 1,
    SmallCardView {
      canvasGroup = ".", button = "Face", front = "Face", back = "Back", skillIcon = "SkillIcon",
      qtyRect = "Quantity", qtyBg = "Quantity", qty = "Count",
      skillType = forLobby and "Type" or nil, skillTypeBG = forLobby and "TypeBackground" or nil,
    },
    ui.image "Face" {
      sprite = "icons/cards/card_bronze_small", button = true,
      share(0.12, 0.2, 0.88, 0.84, ui.image "SkillIcon" { fit = "Contain" }),
      forLobby and ui.image "SelectionIcon" {
        sprite = "ui/selection", fill = -9,
        ui.icon "Tick" { sprite = "ui/icon_check", size = 40, left = -2, top = -2 },
      } or false,
      forLobby and ui.image "TypeBackground" {
        left = 2, right = 2, bottom = 2, h = 26, detailScale = 0.5,
        ui.label "Type" { font = 15, wrap = false, fill = { 5, 0, 5, 2 } },
      } or false,
      ui.image "Back" { sprite = "icons/cards/card_back_small", active = false },
      ui.icon "Quantity" {
        size = forLobby and 32 or 42, right = -5, top = -5,
        ui.label "Count" { font = forLobby and 18 or 24, wrap = false, fill = 4 },
      },
    },
  }
end

function cards.large(name, colour)
  return ui.image(name) {
    sprite = "ui/card_" .. colour, size = { 380, 532 }, y = -22,
    ui.icon "Icon" { size = 230, top = 72 },
    ui.label "Text_Description" { look = "ink", font = 25, fill = { 40, 366, 40, 36 } },
    ui.image "CardTypeBg" {
      sprite = "icons/icons/ui_chars_bg_purple", size = { 190, 46 }, top = 316,
      ui.label "Text_CardType" { font = 24, wrap = false, fill = { 12, 2, 12, 6 } },
    },
  }
end

return cards
