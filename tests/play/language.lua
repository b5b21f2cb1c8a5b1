-- The flag of the language in use carries a tick: a new player's after the first tap, anyone's when the screen opens.
local start = require "start"

local function ticked()
  local flags = {}
  for _, flag in ipairs(components("Button", find("LanguageSwitch/Languages"))) do
    local tick = "-"
    for _, image in ipairs(components("Image", flag.object)) do
      if image.object.name == "Chosen" then tick = "x" end
    end
    flags[#flags + 1] = tick
  end
  return table.concat(flags)
end

wait_until(function() return can_tap("LanguageSwitch/LanguageButton") end, 60, "the languages")
assert(ticked() == "--", "a new player has chosen nothing yet: " .. ticked())
for _, case in ipairs { { 2, "-x" }, { 1, "x-" }, { 1, "x-" } } do
  tap("LanguageSwitch/LanguageButton#" .. case[1])
  assert(ticked() == case[2], "after a tap on flag " .. case[1] .. ": " .. ticked())
end

start.to_home()
local function open()
  tap("Button_Settings")
  wait(0.6)
  tap("UserSettings/LanguageButton")
  wait_until(function() return can_tap("LanguageSwitch/LanguageButton#2") end, 5, "the languages")
end
open()
assert(ticked() == "x-", "the language in use is not ticked: " .. ticked())
tap("LanguageSwitch/LanguageButton#2")
tap("LanguageSwitch/Button_Close")
wait(0.6)
tap("UserSettings/Button_Close")
wait(0.6)
open()
assert(ticked() == "-x", "the language chosen last is not ticked: " .. ticked())
