-- The lobby's countdown to the start is the game's own line, "RACE STARTING IN..", and the seconds left after a space.
local start = require "start"

start.to_home()
start.as_veteran()
tap("Shop/Button_Race")
local status = ""
wait_until(function()
  status = visible("Lobby") and text("Lobby/Text_LobbyStatus") or ""
  return status:find("STARTING IN") ~= nil
end, 60, "the countdown")
assert(status:find("^RACE STARTING IN%.%. %d$"), status)
