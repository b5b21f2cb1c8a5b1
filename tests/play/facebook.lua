-- Linking Facebook reloads the game as the same player, and pays its gift once.
local start, home, race = require "start", require "home", require "race"

local function await_boot(count)
  wait_until(function() return seen("GAME_BOOT_COMPLETE") == count end, 30, "the reload")
  start.clear_home()
end

start.to_home()
local player, diamonds = class("User").Current.id, home.diamonds()
home.press("Button_Settings")
race.shot("settings")
home.press("Button_Facebook")
assert(text("FacebookConnect/Text_Diamonds"):find("10"))
race.shot("offer")
tap("Button_Connect")
await_boot(2)
assert(class("User").Current.id == player and logged("Logging using account and service..") == 1)

minimise(190)
await_boot(3)
assert(home.diamonds() == diamonds + 10)
home.press("Button_Settings")
race.shot("linked")
assert(not can_tap("Button_Facebook") and text("UserSettings/Text_Service"):find("facebook"))
