-- The settings, and the small popups that need an account.
local function show(screen, data)
  class("ViewManager").Show(screen, data)
  wait_screen(screen, 2)
  wait(0.5)
end

local function close(screen)
  tap(screen .. "/Button_Close")
  wait_until(function() return not visible(screen) end, 2, screen .. " to close")
end

wait_event("GAME_BOOT_COMPLETE", 30)
wait(3)
class("ViewManager").HideAllModal()
wait(0.5)

show("UserSettings")
assert(text("UserSettings/Text_Username") == class("User").Current.username)
tap("SettingsButtons_Music/ActionBg")
close("UserSettings")
show("UserSettings")
assert(text("SettingsButtons_Music/Description") == "Music off", "the switch was forgotten")

for _ = 1, 4 do tap("Button_HiddenHeader") end
wait(0.5)
assert(text("GenericDialog/Text_Message") == "Hey, Developer!")
tap("GenericDialog/Button_Action")
wait(0.5)

tap("Button_Report")
wait(0.5)
tap("Button_Submit")
assert(text("ReportPanel/Text_Status") == "Please write something first.")
tap("ReportPanel/Issue")
type_text("The scarabs are too quick")
tap("Button_Submit")
wait_until(function() return text("ReportPanel/Text_Status"):find("Thank you") end, 10, "the report")
close("ReportPanel")

class("ViewManager").Show("Progress", "level")
wait_screen("Progress", 2)
tap_at(0.05, 0.5)
assert(seen("PROGRESS_NOTIF_HIDDEN") == 0, "a tap cut the celebration short")
wait(1)
tap_at(0.05, 0.5)
tap_at(0.05, 0.5)
assert(seen("PROGRESS_NOTIF_HIDDEN") == 1)
