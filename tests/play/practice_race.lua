-- A practice race, another straight after it, and a third that is given up. None of them pays.
local start, race = require "start", require "race"

start.to_home()
local xp = game("return User.Current.xp")
tap("Button_OfflinePractice")

for round = 1, 2 do
  race.await_start()
  assert(#components("Character") == 4)
  race.run()
  race.await_results()
  assert(find("Results/Offline") and not find("Results/Rewards"))
  wait_until(function() return #race.standings() == 4 end, 30, "everybody's finish")
  race.shot("practice_results_" .. round)
  tap("Results/Button_Race")
  assert(not visible("Lobby"))
end

race.await_start()
key("Escape")
wait(0.6)
race.shot("race_settings")
tap("SettingsPanel/Button_Close")
start.clear_home()
assert(#components("Character") == 0 and #components("LevelSegment") == 0)
assert(game("return User.Current.xp") == xp and logged("Post race stats") == 0)
