-- Starts the game and checks how the boot ends: args.ends is "online", "offline" or "dialog".
local function outcome()
  if seen("GAME_BOOT_COMPLETE") > 0 then return "online" end
  if visible("GenericDialog") then return "dialog" end
  if seen("OFFLINE_MODE") > 0 and not visible("Loading") then return "offline" end
end

wait_until(outcome, 60, "the end of the boot")
assert(outcome() == args.ends, "the boot ended " .. outcome())

if outcome() == "dialog" then
  wait_until(function() return can_tap("GenericDialog/Button_Action") end, 10, "the dialog's button")
  print("dialog: " .. text("GenericDialog/Text_Message"))
  if not class("User").Current then
    key("Escape")
    wait(0.5)
    assert(visible("GenericDialog"), "the back key left nothing but the loading screen")
  end
else
  -- A notice for the player comes over the first screen.
  wait(1)
  if visible("GenericDialog") then print("notice: " .. text("GenericDialog/Text_Message")) end
  local record = game("return User.Current:ToJSON()")
  print("player: " .. class("User").Current.id)
  print("owns: " .. record:match('"economy":(%b{})') .. " " .. record:match('"cards":(%b{})'))
end
