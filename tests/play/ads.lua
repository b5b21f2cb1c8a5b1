-- Each placement from its own screen: left early it pays nothing, watched it pays once.
-- The video that skips a quest is played in the quests' script.
local start, home, race = require "start", require "home", require "race"

local function watch(button, has_paid)
  home.press(button, "Button_CloseAd")
  wait(1)
  assert(not has_paid(), button .. " paid for a video that was left early")
  home.press(button)
  race.shot("video")
  wait(6)
  assert(has_paid(), button .. " did not pay")
  assert(seen("INTERSTITIAL_ACTIVE") == seen("INTERSTITIAL_CLOSED"), "the game stays silent")
end

local function offers_claim() return visible("GenericDialog") end

local function claim_diamonds(amount)
  local before = home.diamonds()
  home.press("GenericDialog/Button_Action")
  wait(1)
  assert(home.diamonds() == before + amount and not offers_claim())
end

start.to_home()
home.press("Button_Currency", "DiamondsSelect")
watch("Diamonds/TabItem#1", offers_claim)
claim_diamonds(2)

home.press("CoinsSelect", "Coins/TabItem#4", "NotEnoughDiamonds/Button_Free")
key("Escape")
wait(1)
assert(not find("AdVideo") and not offers_claim() and visible("ShopOverlay"), "the back key ends the video alone")
home.press("Coins/TabItem#4", "NotEnoughDiamonds/Button_Free")
wait(6)
claim_diamonds(2)

-- The first wall pays through the backend's poll; the second, which steps in for it, pays when it closes.
local before = home.diamonds()
home.press("OfferWallSelect", "Button_Offer3", "Button_CloseAd")
assert(not offers_claim())
wait(130)
assert(home.diamonds() == before + 5 and seen("OFFER_WALL_CREDITS_RECEIVED") == 1)
class("OfferAdClient").hasContent = false
home.press("OfferWallSelect", "Button_Offer1", "Button_Offer2", "Button_CloseAd")
claim_diamonds(5)

local _, _, spare = home.gear()
home.press("GearSelect")
watch("Gear/TabItem#1", function() return visible("ChestReward") end)
wait(2)
tap_at(0.5, 0.5)
wait(1)
home.press("ShopOverlay/Button_Close")
assert(select(3, home.gear()) == spare + 1)

home.press("Button_Cards")
watch("Cards/Button_Free", function() return visible("CardPack") end)
wait(2)
home.press("Button_Done")
assert(seen("CARDPACK_OPENED") == 1)
key("Escape")
start.clear_home()

start.as_veteran()
race.shorten()
local coins = home.coins()
tap("Button_OfflinePractice")
race.await_start()
race.run()
race.await_results()
watch("Button_Reward", offers_claim)
home.press("GenericDialog/Button_Action", "MoreFreeDiamonds/Button_Free")
wait(6)
assert(offers_claim() and seen("INTERSTITIAL_ACTIVE") == seen("INTERSTITIAL_CLOSED"), "one more video, offered after the first")
home.press("GenericDialog/Button_Action", "MoreFreeDiamonds/Button_No")

-- Every fifth podium asks for an interstitial, and the first of those only loads one.
for podium = 2, 10 do
  tap("Results/Button_Race")
  race.await_start()
  race.run()
  wait(2)
  assert((find("AdInterstitial") ~= nil) == (podium == 10), "podium " .. podium)
  wait(3)
  race.await_results()
end
race.go_home()
assert(home.coins() == coins + 2 * 50)
