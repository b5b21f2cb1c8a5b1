-- A new player finds the server away, and presses OK once it has come.
wait_until(function() return can_tap("GenericDialog/Button_Action") end, 30, "the reload dialog")
print("waiting for the server")
wait_until(function()
  if can_tap("GenericDialog/Button_Action") then tap("GenericDialog/Button_Action") end
  return seen("GAME_BOOT_COMPLETE") > 0
end, 60, "the boot")
