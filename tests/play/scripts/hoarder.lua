-- Takes diamonds from the store until it is killed, and says what it has whenever the server has acknowledged it.
-- After each start or reload it says who it is and what it found.
local start, home = require "start", require "home"
local backstage = class("Backstage")

local function take_diamonds()
  local errors = seen("ERROR_THROWN")
  tap("Diamonds/TabItem#5")
  wait(0.3)
  wait_until(backstage.IsBackendIdle, 120, "the server's answer")
  if seen("ERROR_THROWN") == errors then print("acknowledged: " .. text("ShopOverlay/Balance_Diamonds")) end
end

local boots = 0
while true do
  start.grope_home()
  if seen("GAME_BOOT_COMPLETE") > boots then
    boots = seen("GAME_BOOT_COMPLETE")
    print(("found: %d as %s"):format(home.diamonds(), class("User").Current.id))
  end
  for _, control in ipairs { "Shop/Button_Currency", "DiamondsSelect" } do
    if can_tap(control) then home.press(control) end
  end
  while can_tap("Diamonds/TabItem#5") do take_diamonds() end
  if visible("GenericDialog") then print("reloading") end
end
