-- `args.races` online races from the home screen to the results and back, with the bot logic at the player's controls.
-- Prints the heap after each, and at the end how the bots placed with each hero and pet.
local start, race = require "start", require "race"
local backstage = class("Backstage")

local WORLDS = { "jungle", "egypt", "snow" }
local LEVELS = { 60, 16, 2, 30, 10, 4, 45 }

local places = { hero = {}, pet = {} }

local function note_places()
  for place, racer in ipairs(backstage.Finishers()) do
    for kind, tallies in pairs(racer.is_bot and places or {}) do
      local tally = tallies[racer[kind]] or { sum = 0, races = 0 }
      tallies[racer[kind]] = { sum = tally.sum + place, races = tally.races + 1 }
    end
  end
end

local function prepare(world)
  wait_until(function() return can_tap("Vote_" .. world) end, 10, "the vote")
  wait(1)
  tap("Vote_" .. world)
  for i = 1, 3 do
    if can_tap("Lobby/SkillCard/Face#" .. i) then tap("Lobby/SkillCard/Face#" .. i) end
  end
end

local function play(number)
  local paid = logged("Post race stats updated")
  game("Globals.AUTOPLAY, User.Current.level = true, " .. LEVELS[number % #LEVELS + 1])
  backstage.OutfitAtRandom()
  tap("Shop/Button_Race")
  prepare(WORLDS[number % #WORLDS + 1])
  race.await_start()
  -- The racer keeps its bot, and the results are shown in full.
  game("Globals.AUTOPLAY = false")
  wait_event("LOCAL_PLAYER_REACHED_PLATFORM", 180)
  wait_until(function() return #backstage.Finishers() == 4 end, 30, "everybody's finish")
  note_places()
  race.await_results()
  assert(logged("Post race stats updated") == paid + 1, "race " .. number .. " was not paid")
  race.go_home()
  start.clear_home()
end

start.to_home()
start.as_veteran()
game([[Globals.BOTS_WORLD_VOTE_CHANCE, Globals.LOBBY_ROLL_TIME = 0, 2
       Globals.TIME_TO_WAIT_IN_LOBBY_MIN, Globals.TIME_TO_WAIT_IN_LOBBY_MAX = 1, 1]])

for number = 1, tonumber(args.races) do
  play(number)
  print(("heap after race %d: %d"):format(number, backstage.HeapInUse()))
end

for kind, tallies in pairs(places) do
  for id, tally in pairs(tallies) do
    print(("average place of %s %s: %.2f in %d races"):format(kind, id, tally.sum / tally.races, tally.races))
  end
end
