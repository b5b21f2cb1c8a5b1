local ui = require "kit.ui"

local function list(name, view)
  view.grid, view.scrollView = "Content", "."
  return ui.scroll(name) {
    horizontal = true, cell = { 112, 146 }, rows = 3, spacing = { 22, 10 }, pad = 6, fill = { 48, 46, 30, 26 }, view,
  }
end

return ui.screen "Cards" {
  view = { cardsView = "CardsList", gearView = "GearList" },
  ui.backdrop { sprite = "icons/backgrounds/egypt_background", color = "#b9a9b4" },
  ui.panel "Album" {
    look = "wood", size = { 1160, 566 }, y = 28,
    list("CardsList", CardsTableView {}),
    list("GearList", GearTableView {}),
    ui.title "CardsTitle" { term = "home_cards" },
    ui.close { right = -18, top = -18 },
    ui.row {
      bottom = -88, h = 80, spacing = 24,
      ui.button "Button_Free" { w = 320, icon = "ui/icon_video", term = "free_cards" },
      ui.button "Button_Shop" { w = 320, look = "buy", icon = "ui/icon_store", label = "MoreCardsLabel", term = "more_cards" },
    },
  },
}
