local ui = require "kit.ui"
local progress = require "kit.progress"

return ui.screen "CardPack" {
  order = 150,
  view = { grid = "Deck" },
  progress.spotlight(),
  ui.title { term = "new_card_pack", text = "NEW CARD PACK", y = 295, w = 560 },
  ui.grid "Deck" { cell = { 270, 250 }, rows = 1, size = { 1280, 250 }, y = 5 },
  ui.button "Button_Done" { term = "accept", y = -290, w = 280 },
}
