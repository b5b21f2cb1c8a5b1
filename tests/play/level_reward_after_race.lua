-- A level reached after the results had been settled is celebrated at home, straight after the race, and the
-- celebration goes at a tap like any other.
local start, race = require "start", require "race"

start.to_home()
start.as_veteran()
race.shorten()
tap("Button_OfflinePractice")
race.await_start()
race.run()
race.await_results()

game("User.Current:AddXP(1000)")
race.go_home()
wait_screen("Progress", 5)
wait(1.5)
race.shot("level_at_home")
tap_at(0.5, 0.5)
wait(1)
assert(not visible("Progress"), "the celebration of a level stays over the home screen")
assert(can_tap("Shop/Button_Race"))
