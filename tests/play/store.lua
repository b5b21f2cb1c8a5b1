-- The store's tiles, promo codes and special offers.
local start, home = require "start", require "home"
local screens = class("ViewManager")

local function tiles(part)
  local texts = {}
  for _, tile in ipairs(components("TabItem", find("ShopOverlay/Viewport"))) do
    for _, label in ipairs(components("Label", tile.object)) do
      if label.object.name == part then texts[#texts + 1] = label.text:gsub("<.*> ", "") end
    end
  end
  return table.concat(texts, ",")
end

start.to_home()
home.press("Button_Currency", "Coins/TabItem#2")
assert(visible("NotEnoughDiamonds") and home.diamonds() == 5)
home.press("Button_Purchase")
assert(tiles("Amount") == "2,20,65,120,260", tiles("Amount"))

-- The tiles come back from the pool with nothing of their last offer. A price equal to the balance can be paid.
home.press("CoinsSelect")
assert(tiles("Title") == ",,," and tiles("Price") == "5,15,40,100", tiles("Title"))
home.press("Coins/TabItem#1")
assert(text("ShopOverlay/Balance_Coins") == "300" and text("ShopOverlay/Balance_Diamonds") == "0")
home.press("DiamondsSelect")
assert(not tiles("Price"):find("%d"), tiles("Price"))

home.press("GearSelect")
assert(tiles("Price"):find("30,60,250,700$"), tiles("Price"))
home.press("Gear/TabItem#3")
assert(text("ShopOverlay/Text_Shop") == "Coins" and home.coins() == 300)
home.press("GearSelect", "Gear/TabItem#5")
assert(visible("ChestReward") and home.coins() == 50)
tap_at(0.5, 0.5)
wait(1)
home.press("ShopOverlay/Button_Close")

local function redeem(code)
  screens.Show("PromoCodeDialog")
  wait(0.6)
  home.press("PromoCodeDialog/Code")
  type_text(code)
  home.press("Button_Submit")
  wait(1)
end

redeem("nonsense")
assert(visible("PromoCodeDialog") and text("Text_ErrorMessage") ~= "")
redeem("welcome")
assert(text("PromoCodeRewards/Text_Description") == "WELCOME" and home.coins() == 300 and home.diamonds() == 5)
tap_at(0.5, 0.5)
wait(1)

screens.Show("PromotionPreview")
wait(0.6)
home.press("PromotionPreviewItem")
assert(text("Promotion/Text_Discount") ~= "-70%", "the discount counts up")
tap("Promotion/Button_Buy")
assert(text("Promotion/Text_Discount") == "-70%")
tap("Promotion/Button_Buy")
wait(3)
assert(not visible("Promotion") and home.coins() == 800 and home.diamonds() == 20, "an offer pays out once")
local ticks, done = seen("DISCOUNT_ANIMATE_TICK"), seen("DISCOUNT_ANIMATE_COMPLETE")

-- An offer without a discount shows none, and counts nothing up.
game [[Promotion { ID = "plain", IAP_ID = "plain", Title = "promo_starter_title", Info = "promo_starter_info",
  Contents = { { ID = "coins", Amount = 10 } } }]]
screens.Show("PromotionPreview")
wait(0.6)
wheel(0.5, 0.5, -10)
wait(0.6)
local rows = {}
for _, control in ipairs(buttons()) do
  if control:find("PromotionPreviewItem") then rows[#rows + 1] = control end
end
home.press(rows[#rows])
wait(2)
assert(visible("Promotion") and not visible("Promotion/Discount"))
assert(seen("DISCOUNT_ANIMATE_TICK") == ticks and seen("DISCOUNT_ANIMATE_COMPLETE") == done, "a discount of nothing counts")
