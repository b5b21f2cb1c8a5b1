-- For WholeGameBench.cpp: one race of the real game in `args.world`, with its screens, sounds and effects.
wait(0)
print("first frame")

local start, race = require "start", require "race"

start.to_home()
start.as_veteran()
race.enter_world(args.world)

local figures = measure(function() return seen("LOCAL_PLAYER_REACHED_PLATFORM") > 0 end)
figures.peak_megabytes = memory().peak
for name, value in pairs(figures) do print("figure " .. name .. " " .. value) end
