-- An online race that brings the player to a new level. Prints what the pages read from files hold on the graphics card
-- over its results, before the celebration of the level and under it.
local start, race = require "start", require "race"
local backstage = class("Backstage")

local function held(when)
  print(("%s: %d bytes in pages %s"):format(when, backstage.PageBytes(), backstage.PageList()))
end

start.to_home()
start.as_veteran()
race.hurry_lobbies()
race.shorten()
backstage.ComeNearTheNextLevel(1)
tap("Shop/Button_Race")
race.await_start()
race.run()
wait(1)
held("over the results")
wait_screen("Progress", 30)
wait(1)
held("under the celebration")
