-- What the news tells a player to do can be done.
local start, home = require "start", require "home"

start.to_home()
home.press("Button_News")
wait_until(function() return #components("Label", find("News/Items")) > 0 end, 10, "the news")
local asks_for_a_code = {}
for _, label in ipairs(components("Label", find("News/Items"))) do
  if label.text:lower():find("promo code") then asks_for_a_code[#asks_for_a_code + 1] = label.text end
end
key("Escape")
wait(1)
start.clear_home()

home.press("Button_Settings")
if not can_tap("UserSettings/PromoButton") then
  assert(#asks_for_a_code == 0, "the news asks for a promo code that the settings cannot take: " .. table.concat(asks_for_a_code))
end
