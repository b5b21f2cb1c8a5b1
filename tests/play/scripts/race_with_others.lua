-- One of four players of a public race. The first opens the room, and so is its master.
-- With `master_dies` (lobby, loading or race) it says when that moment has come, and the test kills it.
-- The level has one segment, unless `whole` is set. `lobby_seconds` is how long the master waits for the others.
local start, race = require "start", require "race"

local PLAYERS = 4
local isMaster = args.player == "p1"

local function await(mark)
  wait_until(function() return announced(mark) end, 240, mark)
end

local function reach(moment)
  if isMaster and args.master_dies == moment then
    print("the moment has come")
    while true do end
  end
end

start.to_home()
start.as_veteran()
if not args.whole then race.shorten() end
local lobby = tonumber(args.lobby_seconds) or 8
game(("Globals.TIME_TO_WAIT_IN_LOBBY_MIN = %d; Globals.TIME_TO_WAIT_IN_LOBBY_MAX = %d"):format(lobby, lobby))
game("Globals.LOBBY_ROLL_TIME = 1; Globals.RACE_TIMEOUT_AFTER_FINISH = 5")
announce(args.player, "")
for i = 1, PLAYERS do await("p" .. i) end

if not isMaster then await("room") end
tap("Shop/Button_Race")
wait_event("LOCAL_PLAYER_JOINED_ROOM")
announce("room", "")
wait_until(function() return seen("LOBBY_NEW_PLAYER") >= PLAYERS end, 30, "the others")
wait(1)
reach("lobby")
wait_event("GOT_START_RACE_RPC", 60)
wait(0.5)
reach("loading")
race.await_start()

local segments = {}
for _, segment in ipairs(components("LevelSegment")) do segments[#segments + 1] = segment.object.name end
wait(2)
reach("race")
race.run()
wait_until(function() return #race.standings() == #components("Character") end, 40, "everybody's finish")
assert(#race.standings() >= PLAYERS - 1 and not visible("GenericDialog"))
print("outcome: " .. table.concat(segments, " ") .. " / " .. table.concat(race.standings(), " "))

-- Whoever left now would take their racer off the others' boards.
announce(args.player .. "_done", "")
for i = args.master_dies and 2 or 1, PLAYERS do await("p" .. i .. "_done") end
