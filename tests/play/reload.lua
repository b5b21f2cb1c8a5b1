-- Three minutes in the background reload the game, and nothing is heard twice afterwards.
wait_event("GAME_BOOT_COMPLETE", 30)
local player = class("User").Current.id

minimise(170)
wait(3)
assert(seen("ONLINE_MODE") == 1, "a short absence reloaded the game")

for boot = 2, 3 do
  minimise(190)
  wait_until(function() return seen("GAME_BOOT_COMPLETE") >= boot end, 30, "the reload")
  wait(3)
  for _, event in ipairs { "USER_LOGIN_SUCCESS", "USER_DATA_UPDATED_AFTER_LOGIN", "GAME_BOOT_COMPLETE" } do
    assert(seen(event) == boot, ("%s came %d times in %d boots"):format(event, seen(event), boot))
  end
end
assert(class("User").Current.id == player)
