-- Opens one of the screens that a player opens and stays on it, for measuring a window from outside (frame-rate, a
-- profiler): `--arg screen=NAME` for home, hero_select, heroes, pets, gear, store, store_gear, cards or leagues, as a
-- player who has raced, or with `--arg new=1` as one who has not. With `--arg shots=FOLDER` it keeps a picture of it.
local start, home = require "start", require "home"

local WAYS = {
  home = function() end,
  heroes = function() home.press("CharacterPage/Next", "CharacterPage/Next") end,
  pets = function() home.press("SwitchPetButton") end,
  gear = function() home.press("GearItemButton") end,
  store = function() home.press("Button_Currency") end,
  store_gear = function() home.press("Button_Currency", "GearSelect") end,
  cards = function() home.press("Button_Cards") end,
  -- The home screen unlocks its button as it shows, which it did before the player had raced.
  leagues = function()
    class("ViewManager").Show("Leaderboards")
    wait_screen("Leaderboards")
  end,
}

local screen = args.screen or "home"
if screen == "hero_select" then
  wait_until(function() return can_tap("LanguageSwitch/LanguageButton") end, 60, "the languages")
  home.press("LanguageSwitch/LanguageButton", "LanguageSwitch/Button_Continue")
  wait(2)
else
  local way = WAYS[screen] or error("no such screen: " .. screen)
  start.to_home()
  if not args.new then
    start.as_veteran()
  end
  wait(2)
  way()
  -- Until what opened has come to rest.
  wait(3)
end
print("on " .. screen)
if args.shots then screenshot(args.shots .. "/" .. screen .. ".png") end
wait(tonumber(args.stay or 120))
