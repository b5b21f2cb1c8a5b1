-- The numbers of progression. What races pay in coins, and what things cost, is in served/economy.lua.

-- The n-th league spans A n^2 + B n + C points: two wins leave the first, and a good racer is a Legend after some
-- three hundred races.
local A, B, C = 0.4, 10, 40

-- Seven master leagues of three divisions each, and Legend above them.
local leagues, floor = {}, 0
for n = 1, 22 do
  local master = (n - 1) // 3
  leagues[n] = {
    points = floor,
    name = "league_title" .. master + 1,
    id = master,
    division = n < 22 and 3 - (n - 1) % 3 or 0,
  }
  floor = floor + 5 * math.floor((A * n * n + B * n + C) / 5 + 0.5)
end

return {
  weaponsInBoxes = {
    "skill_glaive", "skill_bolas", "skill_hunting_trap", "skill_pressure_mine", "skill_homing_arrow", "skill_time_bomb",
  },
  weaponsInBoxesWeighted = {
    { weapon = "skill_glaive", weight = 18 },
    { weapon = "skill_hiking_boots", weight = 16 },
    { weapon = "skill_shield", weight = 14 },
    { weapon = "skill_bolas", weight = 12 },
    { weapon = "skill_hunting_trap", weight = 11 },
    { weapon = "skill_pressure_mine", weight = 11 },
    { weapon = "skill_homing_arrow", weight = 9 },
    { weapon = "skill_time_bomb", weight = 7 },
    { weapon = "skill_ultimate_hammer", weight = 2 },
  },

  LPPolynomialCoef = { A, B, C },
  leagueDefinitions = leagues,
  leaguePointsForPlace = { 30, 18, 6, -8 },
  xpForPlace = { 60, 48, 38, 30 },

  -- jumpChance is a hop in each decision on the ground, mountChance that a full star bar is ridden at once. The wall
  -- check runs every waitStuckTime seconds at every difficulty, and maxHits = 0 puts no limit on a bot's hits: the bots
  -- read neither yet, so these two only say how they play.
  botsDifficultyPresets = {
    { difficulty = "EASY", waitStuckTime = 0.25, jumpChance = 0.02, mountChance = 1,
      singleJumpChanceInObstacle = 0.6, thrownWeaponChance = 0.3, maxHits = 0 },
    { difficulty = "MEDIUM", waitStuckTime = 0.25, jumpChance = 0.02, mountChance = 1,
      singleJumpChanceInObstacle = 0.35, thrownWeaponChance = 0.6, maxHits = 0 },
    { difficulty = "HARD", waitStuckTime = 0.25, jumpChance = 0.02, mountChance = 1,
      singleJumpChanceInObstacle = 0.1, thrownWeaponChance = 0.9, maxHits = 0 },
  },

  obstaclesRespawnTimeMin = 1.4,
  obstaclesRespawnTimeMax = 1.8,

  -- Level 4 takes five to ten races, level 7 about sixteen. Reaching one of these levels shows its world off.
  ProgressCheckpointsData = {
    { checkpoint = "PROGRESS_START", minLevel = 1, theme = "JUNGLE", title = "world_jungle", iconName = "jungle" },
    { checkpoint = "PROGRESS_02", minLevel = 4, theme = "EGYPT", title = "world_egypt", iconName = "egypt" },
    { checkpoint = "PROGRESS_03", minLevel = 7, theme = "SNOW", title = "world_snow", iconName = "snow" },
    { checkpoint = "PROGRESS_04", minLevel = 10, theme = "JUNGLE", title = "world_jungle_deep", iconName = "jungle" },
    { checkpoint = "PROGRESS_05", minLevel = 13, theme = "EGYPT", title = "world_egypt_tombs", iconName = "egypt" },
    { checkpoint = "PROGRESS_06", minLevel = 16, theme = "SNOW", title = "world_snow_peaks", iconName = "snow" },
  },
}
