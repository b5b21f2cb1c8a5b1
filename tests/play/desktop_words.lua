-- A desktop game asks for clicks and keys, not taps: the first present on the home screen, and the hero's panel.
local start = require "start"

local function labels_of(screen)
  local all = {}
  for _, label in ipairs(components("Label", find(screen))) do all[#all + 1] = label.text end
  return table.concat(all, " | ")
end

local function asks_for_a_tap(text) return text:lower():find("%f[%a]tap%f[%A]") ~= nil end

wait_until(function() return can_tap("LanguageSwitch/LanguageButton") end, 60, "the languages")
start.to_tutorial()
class("TutorialView").HasPassedLobbyTutorial = true
wait_until(function() return can_tap("SkipButton") end, 10, "the skip button")
tap("SkipButton")
wait_until(function() return visible("ActorDialog") end, 30, "the first present")
wait(3)
local present = labels_of("ActorDialog")
assert(not asks_for_a_tap(present), present)

start.clear_home()
tap("CharacterPage/Button_CharacterInfo")
wait(0.5)
local panel = text("CharacterPage/SkillInfo/Text_TapToClose")
assert(not asks_for_a_tap(panel), panel)
