-- Prints the player's figures before an online race, and what its results show.
local start, race = require "start", require "race"

start.to_home()
race.shorten()
print("had coins: " .. text("Shop/Coins"):gsub("%D", ""))
tap("Shop/Button_Race")
race.await_start()
race.stop_the_others()
race.run()
race.await_results()
assert(text("Text_Place") == "1st")
for _, reward in ipairs { "XP", "LeaguePoints", "coins" } do
  print(("won %s: %s"):format(reward, text("Reward_" .. reward .. "/Value")))
end
