local ui = require "kit.ui"
local ads = require "kit.house_ads"

local offers, rows = {}, {}
for i, offer in ipairs { { pet = "wolf", credits = 2 }, { pet = "tiger", credits = 3 }, { pet = "sphinx", credits = 5 } } do
  offers[i] = { button = "Button_Offer" .. i, credits = offer.credits }
  rows[i] = ui.panel {
    look = "row", layout = "row", h = 110,
    ui.icon { sprite = "icons/character/icon_pet_" .. offer.pet, size = 88 },
    ui.label { term = "house_offer_" .. offer.pet, align = "left", grow = 1 },
    ui.button(offers[i].button) { text = "+" .. offer.credits, icon = "ui/icon_diamond", w = 170 },
  }
end

return ads.frame("AdOfferWall", { offers = offers }, "jungle", ui.panel {
  layout = "column", w = 820, y = -10, pad = { 44, 70, 44, 40 },
  ui.title { term = "house_offers_title", look = "blue" },
  rows,
  ui.label { term = "house_offers_hint", look = "faint", font = 22, h = 30 },
})
