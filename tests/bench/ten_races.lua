-- Online races in a row, `args.races` of them (ten), the worlds in turn, from the home screen to the results and back.
-- Prints what the process holds on the home screen before the first and after each: its resident memory and peak, the
-- heap in use, and the pages on the graphics card.
local start, race = require "start", require "race"
local backstage = class("Backstage")

local WORLDS = { "jungle", "egypt", "snow" }

local function report(when)
  wait(4) -- the pages of the screen before leave the card three seconds after they were last drawn
  local process = memory()
  print(("%s: resident %.1f MB, peak %.1f MB, heap %.1f MB, %d pages %.1f MB, %d copies %.1f MB"):format(when,
    process.now, process.peak, backstage.HeapInUse() / 2 ^ 20, backstage.Pages(), backstage.PageBytes() / 2 ^ 20,
    backstage.Copies(), backstage.CopyBytes() / 2 ^ 20))
  if args.heap then print("  " .. backstage.HeapFigures()) end
end

start.to_home()
start.as_veteran()
game([[Globals.BOTS_WORLD_VOTE_CHANCE, Globals.LOBBY_ROLL_TIME = 0, 2
       Globals.TIME_TO_WAIT_IN_LOBBY_MIN, Globals.TIME_TO_WAIT_IN_LOBBY_MAX = 1, 1]])
report("home")
for number = 1, tonumber(args.races or 10) do
  race.enter_world(WORLDS[(number - 1) % #WORLDS + 1])
  game("Globals.AUTOPLAY = false") -- the racer keeps its bot, and the results are shown in full
  wait_until(function() return #backstage.Finishers() == 4 end, 300, "everybody's finish")
  race.await_results()
  race.go_home()
  start.clear_home()
  report("after race " .. number)
end
