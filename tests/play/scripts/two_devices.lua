-- One player on two devices. Each buys from the view it had when it started, at the same time as the other, and a
-- start of either afterwards says what the account holds.
local start = require "start"
local backstage = class("Backstage")

local function settled()
  wait_until(function() return not backstage.AreChangesWaiting() end, 60, "the answers to the changes")
end

--- Opens the store's page and taps the tile, as the player does.
local function buy_in_store(page, tile)
  for _, control in ipairs { "Shop/Button_Currency", page, tile } do
    wait_until(function() return can_tap(control) end, 10, control)
    tap(control)
    wait(0.6)
  end
end

local function together(step)
  announce(args.player .. " " .. step, "")
  wait_until(function() return announced("a " .. step) and announced("b " .. step) end, 120, "the other device")
end

start.to_home()
start.clear_home()
if args.step == "first" then
  require("home").get_rich(1)
elseif args.step == "both" then
  together("ready")
  if args.player == "a" then
    buy_in_store("GearSelect", "Gear/TabItem#6")
  else
    backstage.Buy("booster_pack_3")
    backstage.Buy("coins_small")
  end
  settled()
  together("done")
end
settled()
print("holdings: " .. backstage.Holdings())
