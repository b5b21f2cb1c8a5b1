-- Goes to a race in `args.world` and stays in it, for measuring a window from outside (frame-rate, a profiler).
-- With `--arg shots=FOLDER` it keeps pictures of the home screen and of the race under way.
local start, race = require "start", require "race"

start.to_home()
start.as_veteran()
wait(2)
race.shot("home")
race.enter_world(args.world)
print("race started")
wait(8)
race.shot("race_" .. args.world)
wait(tonumber(args.stay or 120))
