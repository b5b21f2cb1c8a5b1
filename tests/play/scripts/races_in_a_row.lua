-- `args.races` short online races in a row, the worlds in turn, from the home screen to the results and back. After
-- each it prints what the game holds on the home screen: the pages read from files, every copy on the graphics card
-- (the glyphs' pages included) and the heap.
local start, race = require "start", require "race"
local backstage = class("Backstage")

local WORLDS = { "jungle", "egypt", "snow" }

start.to_home()
start.as_veteran()
game([[Globals.BOTS_WORLD_VOTE_CHANCE, Globals.LOBBY_ROLL_TIME = 0, 2
       Globals.TIME_TO_WAIT_IN_LOBBY_MIN, Globals.TIME_TO_WAIT_IN_LOBBY_MAX = 1, 1]])
race.shorten()
for number = 1, tonumber(args.races) do
  race.enter_world(WORLDS[(number - 1) % #WORLDS + 1])
  game("Globals.AUTOPLAY = false") -- the racer keeps its bot, and the results are shown in full
  wait_until(function() return #backstage.Finishers() == 4 end, 300, "everybody's finish")
  race.await_results()
  race.go_home()
  start.clear_home()
  wait(4) -- what the race drew leaves the graphics card three seconds after it was last drawn
  print(("held after race %d: copies %d, copy bytes %d, heap %d, pages %s"):format(number, backstage.Copies(),
    backstage.CopyBytes(), backstage.HeapInUse(), backstage.PageList()))
end
