-- The server goes away during `args.during` (a race or a purchase), and comes back once the player has been told.
-- What the player did meanwhile is neither lost nor made twice.
local start, home, race = require "start", require "home", require "race"
local backstage = class("Backstage")

--- The test does it. The game stands still meanwhile, since with a fast clock it would run far ahead.
local function ask(favour)
  print("please " .. favour)
  while not announced(favour) do end
end

local function dismiss(message)
  wait_until(function() return can_tap("GenericDialog/Button_Action") end, 90, "a dialog")
  assert(text("GenericDialog/Text_Message"):find(message), text("GenericDialog/Text_Message"))
  home.press("GenericDialog/Button_Action")
end

-- What a loss brings, in whatever order the failures are noticed: in a race the link to the room may be found dead
-- before the status poll fails. Each is answered until the game has reloaded into offline mode, which only the poll's
-- reload offer leads to, so that offer must not have been lost behind another.
local LOSSES = { "Our server stumbled", "The connection to the race was lost" }

local function dismiss_until_offline()
  wait_until(function() return can_tap("GenericDialog/Button_Action") or seen("OFFLINE_MODE") > 0 end, 90, "a dialog")
  while seen("OFFLINE_MODE") == 0 do
    local message = text("GenericDialog/Text_Message")
    local known = false
    for _, loss in ipairs(LOSSES) do known = known or message:find(loss) ~= nil end
    assert(known, message)
    home.press("GenericDialog/Button_Action")
    wait_until(function() return can_tap("GenericDialog/Button_Action") or seen("OFFLINE_MODE") > 0 end, 90,
      "the next dialog or offline mode")
  end
end

local function belongings()
  wait_until(backstage.IsBackendIdle)
  return home.belongings()
end

start.to_home()
race.shorten()
home.get_rich(1)
local before = belongings()

--- What the player did while the server was away, and what the deed says it shows, is kept and reaches the server
--- once it is back.
local function lose_server_and(deed)
  ask("kill the server")
  local shown = deed()
  dismiss_until_offline()
  start.clear_home()
  assert(seen("OFFLINE_MODE") == 1 and #components("Character") == 0)

  ask("start the server")
  dismiss("The connection is back")
  wait_until(function() return seen("GAME_BOOT_COMPLETE") == 2 end, 30, "the reload")
  start.clear_home()
  wait_until(function() return not backstage.AreChangesWaiting() end, 30, "the answers to what was done offline")
  assert(belongings() == shown, ("had %s, has %s"):format(shown, belongings()))
end

if args.during == "purchase" then
  home.press("Button_Currency", "GearSelect")
  lose_server_and(function()
    home.press("Gear/TabItem#5")
    wait(1)
    return home.belongings()
  end)
  home.press("Button_Currency", "GearSelect", "Gear/TabItem#5")
  wait_screen("ChestReward")
else
  tap("Shop/Button_Race")
  race.await_start()
  lose_server_and(function()
    race.jump()
    return before
  end)
  tap("Shop/Button_Race")
  wait_event("LOCAL_PLAYER_JOINED_ROOM")
end
