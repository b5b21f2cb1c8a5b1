-- Online races in a row, `args.races` of them (ten), the worlds in turn, from the home screen to the results and back.
-- Prints what the process holds on the home screen before the first and after each: its resident memory and peak, the
-- heap in use, and the pages on the graphics card.
local start, race = require "start", require "race"
local backstage = class("Backstage")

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
race.hurry_lobbies()
report("home")
for number = 1, tonumber(args.races or 10) do
  race.one_in_a_row(number)
  report("after race " .. number)
end
