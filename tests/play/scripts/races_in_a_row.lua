-- `args.races` short online races in a row, the worlds in turn, from the home screen to the results and back. After
-- each it prints what the game holds on the home screen: the pages read from files, every copy on the graphics card
-- (the glyphs' pages included) and the heap.
local start, race = require "start", require "race"
local backstage = class("Backstage")

start.to_home()
start.as_veteran()
race.hurry_lobbies()
race.shorten()
for number = 1, tonumber(args.races) do
  race.one_in_a_row(number)
  wait(4) -- what the race drew leaves the graphics card three seconds after it was last drawn
  print(("held after race %d: copies %d, copy bytes %d, heap %d, pages %s"):format(number, backstage.Copies(),
    backstage.CopyBytes(), backstage.HeapInUse(), backstage.PageList()))
end
