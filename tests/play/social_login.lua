-- The social login is our own stand-in: it names no real network, and the diamonds that it promises arrive with a word.
local start, home = require "start", require "home"

local function texts_of(screen)
  local all = {}
  for _, label in ipairs(components("Label", find(screen))) do all[#all + 1] = label.text end
  return table.concat(all, " | ")
end

start.to_home()
local diamonds = home.diamonds()
home.press("Button_Settings", "UserSettings/Button_Facebook")
local offer = texts_of("FacebookConnect")
assert(not offer:lower():find("facebook"), "the offer names a real network: " .. offer)
local promised = tonumber(offer:match("(%d+) diamonds"))

tap("FacebookConnect/Button_Connect")
wait_screen("Shop", 30)
wait_until(function()
  for _, toast in ipairs(components("NotificationMessage")) do
    for _, label in ipairs(components("Label", toast.object)) do
      if label.text:find(promised .. " diamonds", 1, true) then return true end
    end
  end
end, 5, "a word of the diamonds")
assert(home.diamonds() == diamonds + promised, home.diamonds() .. " diamonds")
