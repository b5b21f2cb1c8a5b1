-- The statistics card and the profile card.
local start, home = require "start", require "home"
local screens = class("ViewManager")

start.to_home()
game [[
  local stats = User.Current.analytics
  stats.kills, stats.deaths, stats.death_by_weapon, stats.games_played = 1, 8, 8, 10
  stats.place_finished_1, stats.place_finished_2, stats.place_finished_3, stats.place_finished_4 = 3, 3, 3, 1
]]
home.press("Button_Settings", "Button_UserProfile")
assert(text("UserStats/Text_KDRatio") == "0.13" and text("UserStats/Text_RankPanelTitle") == "Total Games : 10")
assert(text("UserStats/Place1/Label") == "30%" and text("UserStats/Place4/Label") == "10%")
screens.HideAllModal()

screens.Show("UserCard", "NobodyOfThatName")
wait(1)
local failure = text("UserCard/Text_Loading")
assert(not can_tap("Button_Challenge"))
home.press("UserCard/Button_Close")

local me = text("Shop/Username")
screens.Show("UserCard", me)
assert(text("UserCard/Text_Loading") ~= failure, "an old error stays on the next card")
wait(1)
assert(text("UserCard/Text_Username") == me and text("UserCard/Place2/Caption") == "2nd")
assert(can_tap("Button_Challenge") and not can_tap("Button_AddFriend") and not can_tap("Button_Message"))
