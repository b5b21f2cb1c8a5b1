-- Finds the game sounding as `args.expect` says, "on" or "off", and turns both switches over.
local start = require "start"

--- The sounds under way in a mixer group. A muted group's container is switched off.
local function sounds_in(group)
  local names, container = {}, find("Sounds/" .. group)
  for _, source in ipairs(components("AudioSource")) do
    if container and container.active and source.object.active and source.output.group == group then
      names[#names + 1] = source.clip
    end
  end
  return table.concat(names, " ")
end

--- Closes the settings, for the sake of the click.
local function check(is_on)
  wait(2)
  tap("UserSettings/Button_Close")
  assert(sounds_in("Music") == (is_on and "Music_MainMenu" or ""), "music: " .. sounds_in("Music"))
  assert((sounds_in("SFX"):find("Button_Tap") ~= nil) == is_on, "effects: " .. sounds_in("SFX"))
end

start.to_home()
class("ViewManager").Show("UserSettings")
check(args.expect == "on")
wait(1)
class("ViewManager").Show("UserSettings")
wait(1)
tap("SettingsButtons_Music/ActionBg")
tap("SettingsButtons_FX/ActionBg")
check(args.expect ~= "on")
