-- The achievements, in the order of their screen. Accounts keep progress by id and claims by level number, so add
-- levels at the end only. The texts are the terms achievement_<id>_title and achievement_<id>_info.

local coins = { type = "COINS", 100, 250, 500, 1000, 2500 }
local diamonds = { type = "DIAMONDS", 3, 6, 12, 25, 50 }
local xp = { type = "XP", 40, 100, 200, 400, 800 }

local function achievement(id, event, pays, targets)
  local levels = {}
  for n, target in ipairs(targets) do
    levels[n] = {
      id = n, target = target,
      info = n == 1 and "achievement_" .. id .. "_info" or "override",
      rewards = { { type = pays.type, reward = tostring(pays[n]) } },
      googlePlayId = ("trevalon.android.%s_%d"):format(id, n),
      gameCenterId = ("trevalon.ios.%s_%d"):format(id, n),
    }
  end
  return { id = id, title = "achievement_" .. id .. "_title", eventTrigger = event, levels = levels }
end

return { collection = {
  achievement("play_race", "PLAY_RACE", coins, { 3, 25, 100, 300, 1000 }),
  achievement("first_place", "GET_FIRST_PLACE", diamonds, { 2, 10, 50, 150, 500 }),
  achievement("kills", "PERFORM_KILL", coins, { 5, 50, 200, 600, 2000 }),
  achievement("stars", "GET_STARS", coins, { 150, 1000, 5000, 15000, 50000 }),
  achievement("pet_rides", "RIDE_PET", xp, { 5, 40, 150, 500, 1500 }),
  achievement("leagues", "ENTER_NEW_LEAGUE", diamonds, { 3, 6, 12, 18, 21 }),
  achievement("ultimate", "USE_WEAPON_ULTIMATE", diamonds, { 2, 10, 25, 60, 150 }),
  achievement("jumps", "JUMP", xp, { 200, 1500, 6000, 20000, 60000 }),
  achievement("deaths", "DIE", coins, { 20, 100, 400, 1200, 4000 }),
} }
