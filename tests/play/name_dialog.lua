-- A new name is typed over the old one, as on any desktop: Ctrl+A takes the whole text, also pressed so quickly that
-- Ctrl is up again within the frame, and Enter saves it.
local start = require "start"

start.to_home()
tap("Shop/Button_Settings")
wait(1)
tap("UserSettings/Button_ChangeUserName")
wait_screen("ChangeUsername")
wait(0.5)

tap("ChangeUsername/Input_Username")
key("Ctrl+A")
if args.shots then screenshot(args.shots .. "/name_selected.png") end
type_text("Zeddx")
key("Backspace")
type_text("y_7")
key("Return")
wait_until(function() return not visible("ChangeUsername") end, 5, "the dialog to close")
assert(class("User").Current.username == "Zeddy_7", "the new name is " .. class("User").Current.username)
assert(text("UserSettings/Text_Username") == "Zeddy_7")
