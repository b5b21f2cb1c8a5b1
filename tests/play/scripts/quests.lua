-- One session of a player who is after the quest "play_race" and the achievement of that name.
local start, race = require "start", require "race"
local quests = class("DailyQuestController")

if args.hours_later then skip_time(args.hours_later * 3600) end
start.to_home()
wait_until(function() return #quests.activeQuests >= 3 end, 10, "the quests")
race.shorten()

local function races() return class("Achievements").data.collection[1] end

if args.plays then
  local quest = quests.Get("EASY", "play_race")
  tap("Button_OfflinePractice")
  race.await_start()
  race.run()
  race.await_results()
  race.go_home()
  assert(quest.progress == 0 and races().progress == 0, "a practice race has counted")

  for n = 1, 3 do
    start.clear_home()
    race.play_online()
    assert(quest.completed == (n >= 2) and races().levels[1].claimed == (n == 3), "after race " .. n)
    if n < 3 then race.go_home() end
  end
else
  assert(seen("COMPLETED_ACHIEVEMENT") == 0 and seen("DAILY_QUEST_COMPLETED") == 0)
end
wait(1)

local today = {}
for _, quest in ipairs(quests.activeQuests) do today[#today + 1] = quest.title .. "=" .. quest.progress end
print("quests: " .. table.concat(today, " "))
print(("races: %d, claimed %d"):format(races().progress, races().last_claimed_level))
print("new days: " .. seen("DAILY_QUEST_NEW_DAY_STARTED"))
