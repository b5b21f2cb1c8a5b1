-- A connection that goes stale never strands the player: not in the lobby, nor behind the loading screen, nor in the race.
local start = require "start"

start.to_home()
for _, moment in ipairs { "LOBBY_NEW_PLAYER", "GOT_START_RACE_RPC", "RACE_READY", "RACE_STARTED" } do
  tap("Shop/Button_Race")
  wait_event(moment, 60)
  minimise(10)
  wait(3)
  assert(visible("GenericDialog"), "nothing was said after " .. moment)
  tap("GenericDialog/Button_Action")
  start.clear_home()
  assert(#components("Character") == 0)
end

-- A race screen that finds no racer of the player's own leads home, and leaves no room behind.
game('ViewManager.TransitionTo("Race")')
wait_screen("Shop", 10)
assert(not visible("Race") and not visible("LoadingScreen") and logged("Quit Race") > 0)
start.clear_home()
