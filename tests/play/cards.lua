-- The collection, the deal of a pack, and the choice of cards in the lobby.
local start, home = require "start", require "home"
local screens = class("ViewManager")

local function chosen()
  local count = 0
  for _, card in ipairs(components("SmallCardView", find("Lobby/Grid"))) do count = count + (card.IsEquiped and 1 or 0) end
  return count
end

start.to_home()
home.get_rich(1)
home.press("Button_Cards", "SmallCard/Face")
assert(#components("SmallCardView", find("Cards/CardsList")) == 24 and not text("CardInfo/Text_Name"):find("_title"))
tap_at(0.1, 0.5)
wait(1)
assert(not visible("CardInfo"))
home.press("SmallCard/Face")
key("Escape")
wait(1)
assert(not visible("CardInfo") and visible("Cards"), "the back key closes the popup alone")

screens.Show("CardPack", { "card_glaive", "card_bolas", "card_shield", "card_whistle" })
wait(0.6)
assert(not can_tap("Button_Done"), "a pack stays open while it is dealt")
wait(1.5)
assert(seen("SMOKE_PUFF") == 4 and seen("CARDPACK_OPENED") == 1)
home.press("Button_Done")
screens.Show("CardPack")
wait(1)
assert(not visible("CardPack"), "a pack without cards must not strand the player")

key("Escape")
start.clear_home()
home.press("Button_FriendRace")
wait_until(function() return can_tap("Button_BuyCards") end, 20, "the card panel")
wait(2)
local bought = 0
while not can_tap("Lobby/SkillCard/Face#4") do
  bought = bought + 1
  assert(bought <= 10, "bought cards never showed")
  home.press("Button_BuyCards")
end
assert(seen("CARD_OFFER_BUY") == bought)
for i = 1, 4 do home.press("Lobby/SkillCard/Face#" .. i) end
assert(chosen() == 3 and seen("LOBBY_CARD_DRAW") == 3, "the fourth card is refused")
home.press("Lobby/SkillCard/Face#1", "Lobby/SkillCard/Face#4")
assert(chosen() == 3 and seen("LOBBY_CARD_DRAW") == 4, "taking a card back frees its place")
