-- The server goes away during `args.during` (a race or a purchase), and comes back once the player has been told.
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

local function belongings()
  wait_until(backstage.IsBackendIdle)
  return home.belongings()
end

start.to_home()
race.shorten()
home.get_rich(1)
local before = belongings()

local function lose_server_and(deed)
  ask("kill the server")
  deed()
  dismiss("Our server stumbled")
  start.clear_home()
  assert(seen("OFFLINE_MODE") == 1 and #components("Character") == 0)

  ask("start the server")
  dismiss("The connection is back")
  wait_until(function() return seen("GAME_BOOT_COMPLETE") == 2 end, 30, "the reload")
  start.clear_home()
  assert(belongings() == before, ("had %s, has %s"):format(before, belongings()))
end

if args.during == "purchase" then
  home.press("Button_Currency", "GearSelect")
  lose_server_and(function() home.press("Gear/TabItem#5") end)
  home.press("Button_Currency", "GearSelect", "Gear/TabItem#5")
  wait_screen("ChestReward")
else
  tap("Shop/Button_Race")
  race.await_start()
  lose_server_and(race.jump)
  tap("Shop/Button_Race")
  wait_event("LOCAL_PLAYER_JOINED_ROOM")
end
