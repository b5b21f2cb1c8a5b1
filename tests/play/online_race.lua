-- A public room that nobody else joins: the vote, the bots, the race, and what the server keeps of it.
local start, race = require "start", require "race"

start.to_home()
start.as_veteran()
class("Backstage").GainExperience(80) -- five short of level 3
tap("Shop/Button_Race")
wait_until(function() return can_tap("Vote_snow") end, 10, "the vote")
wait(0.5)
tap("Vote_egypt")
tap("Vote_snow")
wait(0.5)
assert(text("Vote_egypt/Votes") == "0" and text("Vote_snow/Votes") == "1", "a second vote replaces the first")
race.shot("lobby_waiting")
game("Globals.BOTS_WORLD_VOTE_CHANCE = 0")

local counts = {}
while seen("GOT_START_RACE_RPC") == 0 do
  local count = text("Text_LobbyStatus"):match("%d")
  if count and count ~= counts[#counts] then counts[#counts + 1] = count end
  if count == "1" and args.shots and #counts == 3 then race.shot("lobby_full"); wait(1) end
  wait(0.1)
end
assert(table.concat(counts) == "3210")

race.await_start()
assert(components("LevelSegment")[2].object.name:find("Snow"), "a world that the player has not opened has a track too")
assert(#components("Character") == 4)
race.run()
race.await_results()
race.shot("online_results")
assert(logged("Post race stats updated") == 1)
local xp = game("return User.Current.xp")
assert(xp == 180 + tonumber(text("Reward_XP/Value")))

assert(text("Text_Level") == "3" and seen("PROGRESS_NOTIF_HIDDEN") > 0, "the new level has its popup")

tap("Button_Share")
tap("Results/Button_Race")
wait_screen("Lobby")
wait(3)
assert(text("Vote_snow/Votes") == "0" and #components("Character") == 1 and not visible("GenericDialog"))
key("Escape")
start.clear_home()
