-- A seasoned player is asked for a rating after a win that brings a new level, and only once.
local start, home, race = require "start", require "home", require "race"

local function is_asked_after_winning_a_level(races_played)
  start.clear_home()
  game(("User.Current.analytics.games_played = %d"):format(races_played))
  class("Backstage").ComeNearTheNextLevel(1)
  local levels = seen("ON_NEW_LEVEL")
  tap("Shop/Button_Race")
  race.await_start()
  race.stop_the_others()
  race.run()
  race.await_results()
  assert(text("Text_Place") == "1st" and seen("ON_NEW_LEVEL") == levels + 1)
  race.go_home()
  wait(1)
  return visible("RatePopup")
end

start.to_home()
race.shorten()
assert(not is_asked_after_winning_a_level(10))
assert(is_asked_after_winning_a_level(20))
race.shot("rate")
home.press("Button_Rate")
race.shot("thanks")
home.press("RatePopup/Button_Close")
assert(not class("User").Current.rated)

assert(not is_asked_after_winning_a_level(30))
assert(class("User").Current.rated, "the next visit home notes the rating")
