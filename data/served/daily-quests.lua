-- The daily quests. The server puts DAILY_QUESTS_VERSION before the first line. A quest's texts are the terms
-- quest_<id>_title and quest_<id>_info. Ids are saved between "@" and "|", so they must hold neither.

local stars, kills = PLAYER_AVERAGE_STARS_COLLECTED_PER_GAME or 0, PLAYER_AVERAGE_KILLS_PER_GAME or 0

-- What this player does in that many races, within bounds.
local function about(perRace, races, least, most)
  return math.max(least, math.min(most, perRace * races))
end

local function quest(id, kind, level, targets)
  DailyQuest {
    id = id, questEvent = kind, requireLevel = level,
    easy = { target = targets[1], reward = { type = "coins", amount = 100 } },
    medium = { target = targets[2], reward = { type = "coins", amount = 200 } },
    hard = { target = targets[3], reward = { type = "diamonds", amount = 8 } },
  }
end

-- Racing
quest("play_race", DAILY_QUEST_PLAY_RACE, 1, { 2, 5, 10 })
quest("jungle_races", DAILY_QUEST_PLAY_RACE_IN_JUNGLE, 1, { 2, 4, 7 })
quest("egypt_races", DAILY_QUEST_PLAY_RACE_IN_EGYPT, 4, { 2, 3, 6 })
quest("snow_races", DAILY_QUEST_PLAY_RACE_IN_SNOW, 7, { 2, 3, 6 })
quest("each_world", DAILY_QUEST_PLAY_RACE_IN_EACH_WORLD, 7, { 1, 2, 3 })

-- Stars, pets and cards
quest("whistle_stars", DAILY_QUEST_COLLECT_STARS, 6, { 50, 100, 200 })
quest("stars", DAILY_QUEST_COLLECT_STARS_IN_A_GAME, 1,
  { about(stars, 2, 40, 120), about(stars, 4, 90, 260), about(stars, 8, 180, 500) })
quest("summon_pet", DAILY_QUEST_SUMMON_PET, 1, { 2, 4, 7 })
quest("rides_in_a_race", DAILY_QUEST_RIDE_PET_IN_ONE_GAME, 5, { 1, 2, 2 })
quest("use_cards", DAILY_QUEST_USE_CARDS, 3, { 2, 5, 9 })

-- Fighting
quest("kills", DAILY_QUEST_KILLS, 1,
  { about(kills, 2, 2, 5), about(kills, 4, 5, 10), about(kills, 8, 9, 20) })
quest("jungle_heroes", DAILY_QUEST_KILL_JUNGLE_HEROES, 5, { 2, 3, 5 })
quest("egypt_heroes", DAILY_QUEST_KILL_EGYPT_HEROES, 7, { 2, 3, 5 })
quest("snow_heroes", DAILY_QUEST_KILL_SNOW_HEROES, 9, { 2, 3, 5 })
quest("get_killed", DAILY_QUEST_GET_KILLED, 2, { 2, 4, 8 })
quest("shots_in_a_race", DAILY_QUEST_USE_DIFFERENT_WEAPONS_IN_A_GAME, 2, { 2, 3, 4 })
quest("different_weapons", DAILY_QUEST_HIT_ENEMIES_WITH_DIFFERENT_WEAPONS, 4, { 2, 3, 4 })
quest("stopped_attacks", DAILY_QUEST_SURVIVE_ATTACKS, 8, { 2, 3, 5 })
quest("stopped_in_a_race", DAILY_QUEST_SURVIVE_ATTACKS_IN_A_GAME, 12, { 1, 1, 2 })

-- Winning
quest("be_first", DAILY_QUEST_BE_FIRST, 1, { 1, 3, 5 })
quest("win_with_kills", DAILY_QUEST_WIN_WITH_KILLS, 3, { 1, 2, 3 })
quest("win_with_dying", DAILY_QUEST_WIN_WITH_DYING, 3, { 1, 2, 3 })
quest("win_without_dying", DAILY_QUEST_WIN_WITHOUT_DYING, 4, { 1, 2, 3 })
quest("win_without_kills", DAILY_QUEST_WIN_WITHOUT_KILLS, 2, { 1, 2, 4 })
quest("win_without_pet", DAILY_QUEST_WIN_WITHOUT_PET, 3, { 1, 2, 3 })
quest("fast_win", DAILY_QUEST_WIN_WITH_SECONDS, 5, { 48, 44, 41 })
quest("clear_win", DAILY_QUEST_WIN_WITH_SECONDS_ADVANTAGE, 2, { 3, 6, 9 })
