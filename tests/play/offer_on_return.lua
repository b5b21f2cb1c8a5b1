-- On a later day there is an offer, and its badge leads to it until it is taken.
local start, home = require "start", require "home"

start.to_home()
assert(not can_tap("PromotionMinimized"))
minimise(24 * 3600)
wait_until(function() return visible("Promotion") or can_tap("PromotionMinimized") end, 60, "an offer")
start.clear_home()
home.press("PromotionMinimized")
assert(text("Promotion/Text_Header") == text("Text_PromoTitle"))
home.press("Promotion/Button_Close")
home.press("PromotionMinimized", "Promotion/Button_Buy")
wait(2)
assert(not can_tap("PromotionMinimized") and can_tap("Button_Race"))
