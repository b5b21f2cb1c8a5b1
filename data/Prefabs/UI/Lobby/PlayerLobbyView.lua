local ui = require "kit.ui"

local function card(number)
  return ui.image("Card" .. number) {
    sprite = "icons/cards/card_silver_small", w = 44, h = 56, active = false,
    TweenAnimation { kind = "Scale", from = 1.6, to = 1, seconds = 0.25, ease = "OutBack" },
    ui.icon "Icon" { size = 40, button = true },
  }
end

return ui.node "PlayerLobbyView" {
  w = 244, h = 380,
  LobbyPlayerView {
    playerInfo = "PlayerInfo", username = "Username", level = "Level", petIcon = "PetIcon", playerPosition = "Spot",
    WaitingAnim = "Waiting",
  },
  ui.image "Pedestal" { sprite = "ui/pedestal", w = 224, h = 80, bottom = 50 },
  ui.node "Spot" { size = 0, bottom = 102, scale = 1.2 },
  ui.icon "Waiting" {
    sprite = "ui/icon_help", color = "#ffffffc8", size = 84, bottom = 150,
    TweenAnimation { kind = "Scale", from = 0.8, to = 1.1, seconds = 0.6, ease = "InOutSine", loops = -1, yoyo = true },
  },
  ui.node "PlayerInfo" {
    ui.panel "NamePlate" {
      look = "plank", left = 22, right = 22, bottom = 6, h = 50,
      ui.label "Username" { literal = true, font = 22, wrap = false, fill = { 36, 2, 36, 6 } },
    },
    ui.image "LevelBadge" {
      sprite = "ui/badge_level", size = 56, left = 0, bottom = 4,
      ui.label "Level" { font = 22, wrap = false, fill = 12 },
    },
    ui.icon "PetFrame" { sprite = "ui/portrait_frame", size = 52, right = 2, bottom = 6 },
    ui.icon "PetIcon" { size = 54, right = 1, bottom = 7 },
    ui.column "Skills" { left = 0, w = 48, bottom = 116, h = 180, spacing = 3, align = "bottom", card(1), card(2), card(3) },
  },
}
