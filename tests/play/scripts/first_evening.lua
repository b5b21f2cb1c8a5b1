-- A new player's whole first road: the tutorial, the lobby's hints, the first race, and spending what there is.
local start, race, home = require "start", require "race", require "home"

local lines = 0
local function read_on()
  wait(3.2)
  if not visible("ActorDialog") then return end
  lines = lines + 1
  race.shot("line_" .. lines)
  assert(not text("ActorDialog/Text_Message"):find("tutorial_"), "a line has no text")
  for _, focused in ipairs { "Button_Pet", "Button_Weapon", "SkillRoll/Face" } do
    if can_tap(focused) then return tap(focused) end
  end
  tap_at(0.6, 0.6)
end

local function play_until(isDone, seconds, move)
  local deadline = now() + seconds
  while not isDone() do
    assert(now() < deadline, "stuck at " .. tostring(race.x()) .. " with " .. table.concat(buttons(), ", "))
    if visible("ActorDialog") then read_on() else move() end
  end
end

start.to_tutorial()
play_until(function() return visible("Lobby") end, 240, function()
  local before = race.x()
  wait(0.2)
  if before and race.x() == before and not visible("ActorDialog") then race.double_jump() end
end)
for _, lesson in ipairs { "MOUNTED_PET", "USE_WEAPON", "PERFORM_KILL", "ON_USE_WEAPON_ULTIMATE", "TUTORIAL_COMPLETED" } do
  assert(seen(lesson) > 0, "the tutorial ended without " .. lesson)
end

play_until(function() return seen("GOT_START_RACE_RPC") > 0 end, 90, function() wait(0.2) end)
assert(seen("LOBBY_CARD_DRAW") == 1 and class("TutorialView").HasPassedLobbyTutorial)

race.await_start()
wait(0.2)
assert(text("Notifications/Toasts") == "Tap to Jump")
race.run()
race.await_results()
race.go_home()
assert(game("return User.Current.analytics.games_played") == 1)

start.clear_home()
home.get_rich(1)
home.browse("CharacterPage", "CLEO")
home.press("CharacterPage/Button_Buy", "GearItemButton", "EquipButton")
assert(home.gear() == 1)

-- The backend hears of the new hero when the home screen hides.
home.press("Button_Cards", "Cards/Button_Close")
start.clear_home()
print("belongings: " .. home.belongings())
