-- Every line of the tutorial asks a player in Bulgarian for clicks and keys, not taps, but for the hint under each
-- line, which says in every language what the game's own "Tap to continue" says.
local race = require "race"

local TAP_TO_CONTINUE = "Докосни, за да продължиш"

local function asks_for_a_tap(text) return text:find("докосн") or text:find("Докосн") end

local heard = {}
local function read_on()
  wait(3.2)
  if not visible("ActorDialog") then return end
  local texts = {}
  for _, label in ipairs(components("Label", find("ActorDialog"))) do
    if label.text ~= TAP_TO_CONTINUE then texts[#texts + 1] = label.text end
  end
  local line = table.concat(texts, " | ")
  if heard[#heard] ~= line then heard[#heard + 1] = line end
  for _, focused in ipairs { "Button_Pet", "Button_Weapon" } do
    if can_tap(focused) then return tap(focused) end
  end
  tap_at(0.6, 0.6)
end

wait_until(function() return can_tap("LanguageSwitch/LanguageButton#2") end, 60, "the languages")
tap("LanguageSwitch/LanguageButton#2")
tap("LanguageSwitch/Button_Continue")
wait_until(function() return can_tap("HeroSelect/Button#1") end, 10, "the heroes")
wait(0.5)
tap("HeroSelect/Button#1")
tap("HeroSelect/Button_Play")
wait_screen("Tutorial")

local deadline = now() + 240
while not visible("Lobby") do
  assert(now() < deadline, "stuck at " .. tostring(race.x()))
  if visible("ActorDialog") then
    read_on()
  else
    local before = race.x()
    wait(0.2)
    if before and race.x() == before and not visible("ActorDialog") then race.double_jump() end
  end
end
assert(#heard > 5, "only " .. #heard .. " lines")
for _, line in ipairs(heard) do assert(not asks_for_a_tap(line), line) end
