-- On a later day an offer opens by itself, and its badge leads back to it until it is taken.
local start, home = require "start", require "home"

wait_screen("Promotion", 60)
start.clear_home()
home.press("PromotionMinimized")
assert(text("Promotion/Text_Header") == text("Text_PromoTitle"))
home.press("Promotion/Button_Close")
home.press("PromotionMinimized", "Promotion/Button_Buy")
wait(2)
assert(not can_tap("PromotionMinimized") and can_tap("Button_Race"))
