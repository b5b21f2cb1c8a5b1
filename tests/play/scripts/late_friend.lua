-- The host starts a friend race alone, and the guest then knocks on the closed room.
local start = require "start"

local function await(mark)
  wait_until(function() return announced(mark) end, 120, mark)
end

start.to_home()
if args.player == "host" then
  await("guest_ready")
  game('ViewManager.TransitionTo("Lobby", "eu=party")')
  wait_event("LOBBY_NEW_PLAYER")
  tap("Button_StartRace")
  announce("closed", "")
  await("guest_gone")
else
  announce("guest_ready", "")
  await("closed")
  game('ViewManager.TransitionTo("Lobby", "eu=party")')
  wait_screen("GenericDialog")
  assert(logged("Reconnect retry") == 3 and logged("Join Room Failed") == 4)
  wait(0.5)
  tap("GenericDialog/Button_Action")
  wait_screen("Shop")
  announce("guest_gone", "")
end
