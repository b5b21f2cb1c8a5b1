-- Prints both boards of the league screen, and the player's place.
local start, race = require "start", require "race"

local function board(name)
  wait(1)
  local rows = {}
  for _, row in ipairs(components("LeaderboardsRankView", find("Leaderboards"))) do
    rows[#rows + 1] = row.isYou.active and "you" or row.username.text
  end
  print(name .. ": " .. table.concat(rows, " "))
  race.shot(name)
end

start.to_home()
tap("Shop/Button_Leaderboards")
wait_screen("Leaderboards")
board("top")
print("place: " .. text("Text_Place"))
tap("Button_Friends")
board("friends")
tap("RanksTableViewItem")
wait_screen("UserCard")
