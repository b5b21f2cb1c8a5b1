-- Ways past a new player's first minutes.
local start = {}

--- From the boot to the first frames of the tutorial, by taps. `hero` is a place on the hero select screen.
function start.to_tutorial(hero)
  wait_until(function() return can_tap("LanguageSwitch/LanguageButton") end, 60, "the languages")
  tap("LanguageSwitch/LanguageButton")
  tap("LanguageSwitch/Button_Continue")
  local choice = "HeroSelect/Button#" .. (hero or 1)
  wait_until(function() return can_tap(choice) end, 10, "the heroes")
  wait(0.5)
  tap(choice)
  tap("HeroSelect/Button_Play")
  wait_screen("Tutorial")
end

-- Popups that go at a tap anywhere, and that the back key leaves alone.
local TAPPED_AWAY = { "ActorDialog", "ChestReward", "Progress", "ProgressQuest", "AchievementUnlocked" }

--- Taps away whatever the home screen has opened over itself.
function start.clear_home()
  wait_screen("Shop")
  wait(1)
  for _ = 1, 20 do
    if can_tap("Shop/Button_Race") then return end
    local goes_at_tap = false
    for _, popup in ipairs(TAPPED_AWAY) do goes_at_tap = goes_at_tap or visible(popup) end
    if goes_at_tap then tap_at(0.5, 0.5) else key("Escape") end
    wait(1)
  end
  error("the home screen stays covered: " .. table.concat(buttons(), ", "))
end

--- From the boot to the home screen, for a new player or a known one, with both tutorials skipped.
function start.to_home()
  wait_until(function() return visible("Shop") or visible("LanguageSwitch") end, 60, "the first screen")
  if not visible("Shop") then
    start.to_tutorial()
    class("TutorialView").HasPassedLobbyTutorial = true
    wait_until(function() return can_tap("SkipButton") end, 10, "the skip button")
    tap("SkipButton")
  end
  start.clear_home()
end

local WAYS_OUT = {
  "GenericDialog/Button_Action", "SkipButton", "Results/Button_Home", "Button_CloseAd", "Button_Close", "Button_Done",
  "LanguageSwitch/Button_Continue", "HeroSelect/Button_Play", "LanguageSwitch/LanguageButton", "HeroSelect/Button",
}

--- From anywhere to the home screen, by trying what looks like a way out. `improvise` is one more thing to try.
function start.grope_home(improvise)
  local moves = { function() key("Escape") end, function() tap_at(0.5, 0.5) end, improvise }
  local function try_something()
    for _, control in ipairs(WAYS_OUT) do
      if can_tap(control) and math.random(4) > 1 then return tap(control) end
    end
    moves[math.random(#moves)]()
  end

  local deadline = now() + 300
  while not can_tap("Shop/Button_OfflinePractice") do
    if now() > deadline then
      error(("no way home from %s: %s"):format(class("ViewManager").CurrentViewName, table.concat(buttons(), ", ")))
    end
    try_something()
    wait(0.7)
  end
end

--- Makes the player one who meets others in a race and has a vote on its world.
function start.as_veteran()
  game("User.Current.analytics.games_played = 10")
  class("Backstage").GainExperience(100)
end

return start
