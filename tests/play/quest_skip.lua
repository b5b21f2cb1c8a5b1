-- A quest is swapped only for a video that was watched to its end.
local start = require "start"

local function easyQuest() return text("DailyQuestCard/Title") end

start.to_home()
tap("Shop/Button_Quests")
wait(2)
local before = easyQuest()

tap("DailyQuestCard/Button_Skip")
wait(1)
tap("Button_CloseAd")
wait(1)
assert(easyQuest() == before)

tap("DailyQuestCard/Button_Skip")
wait(7)
assert(easyQuest() ~= before and #components("DailyQuestsCardView", find("DailyQuests")) == 3)
