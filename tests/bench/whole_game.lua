-- For WholeGameBench.cpp: one race of the real game in `args.world`, with its screens, sounds and effects.
wait(0)
print("first frame")

local start, race = require "start", require "race"

start.to_home()
start.as_veteran()
game("Globals.AUTOPLAY = true; Globals.BOTS_WORLD_VOTE_CHANCE = 0")
tap("Shop/Button_Race")
wait_until(function() return can_tap("Vote_" .. args.world) end, 10, "the vote")
wait(0.5)
tap("Vote_" .. args.world)
race.await_start()

local figures = measure(function() return seen("LOCAL_PLAYER_REACHED_PLATFORM") > 0 end)
figures.peak_megabytes = memory().peak
for name, value in pairs(figures) do print("figure " .. name .. " " .. value) end
