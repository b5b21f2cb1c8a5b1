-- The podium's video reward: the offer of one more says what it pays, a video left early pays nothing, and the reward
-- button is back at its size once its video is over.
local start, home, race = require "start", require "home", require "race"

local function texts_of(screen)
  local all = {}
  for _, label in ipairs(components("Label", find(screen))) do all[#all + 1] = label.text end
  return table.concat(all, " | ")
end

local function reward_button_size() return find("Race/Offers/Button_Reward").transform.scale[1] end

start.to_home()
start.as_veteran()
race.shorten()
local coins = home.coins()
tap("Button_OfflinePractice")
race.await_start()
race.run()
race.await_results()
local per_video = tonumber(text("Text_RewardRace"):match("%d+"))

home.press("Button_Reward")
wait(6)
home.press("GenericDialog/Button_Action")
wait(1)
assert(math.abs(reward_button_size() - 1) < 0.01, "the reward button stays at " .. reward_button_size() .. " times its size")

local offer = texts_of("MoreFreeDiamonds")
assert(offer:lower():find("coin") and not offer:lower():find("diamond") and not offer:find("index=4"),
  "the offer of one more video pays coins and says: " .. offer)
home.press("MoreFreeDiamonds/Button_Free")
wait(1.5)
assert(find("AdVideo"), "the offer plays no video")
key("Escape")
wait(6)
assert(not visible("GenericDialog"), "a video left at a third pays")

race.go_home()
assert(home.coins() == coins + per_video, ("%d coins, %d before and %d a video"):format(home.coins(), coins, per_video))
