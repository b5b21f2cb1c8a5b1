-- Does whatever a player could, without sense, for `args.minutes` of game time. Every so often it stops and proves that
-- the home screen can still be reached. `args.start` is "boot" for a new player, or "home" for a rich one.
local start, home, race = require "start", require "home", require "race"

math.randomseed(tonumber(args.seed))

local function pick(list) return list[math.random(#list)] end

-- A failure comes with the trail that led to it.
for _, name in ipairs { "tap", "tap_at", "drag", "wheel", "key", "type_text", "minimise", "resize" } do
  local action = _G[name]
  _G[name] = function(...)
    print(("monkey %.2f: %s %s"):format(now(), name, table.concat({ ... }, " ")))
    action(...)
  end
end

local TEXTS = {
  "welcome", "Racer", "a", "   ", "support_agent", "Ёжик", "🐒", "<b><color=#f00>", "</b>", "{0} {name} %s", "'\"\\;--",
  "../..", ("long "):rep(80),
}
local KEYS = { "Return", "Backspace", "Delete", "Tab", "Space", "Left", "Right", "Up", "Down", "Home", "End" }
local SIZES = { { 640, 360 }, { 640, 480 }, { 840, 360 }, { 360, 640 } }
-- Short of and beyond the limits of a room, of a session and of a day's quests.
local ABSENCES = { 1, 1, 3, 10, 10, 200, 24 * 3600 }

local function spot() return math.random(0, 100) / 100 end

local taps = {}

--- The less tapped of two controls, which leads into the corners of the game.
local function tap_any()
  local controls = buttons()
  if #controls == 0 then return tap_at(spot(), spot()) end
  local control, other = pick(controls), pick(controls)
  if (taps[other] or 0) < (taps[control] or 0) then control = other end
  taps[control] = (taps[control] or 0) + 1
  tap(control)
  local tapped = find(control:match("[^#]*"))
  if tapped and #components("InputField", tapped) > 0 then type_text(pick(TEXTS)) end
end

local function run_a_while()
  local till = now() + math.random(60)
  while race.x() and now() < till and not visible("ActorDialog") and not visible("GenericDialog") do race.step() end
end

local MOVES = {
  { 60, tap_any },
  { 7, function() key("Escape") end },
  { 8, function() tap_at(spot(), spot()) end },
  { 5, function() drag(spot(), spot(), spot(), spot()) end },
  { 2, function() wheel(spot(), spot(), math.random(-5, 5)) end },
  { 2, function() type_text(pick(TEXTS)) end },
  { 4, function() key(pick(KEYS)) end },
  { 0.5, function() minimise(pick(ABSENCES)) end },
  { 0.5, function() resize(table.unpack(pick(SIZES))) end },
  { 0.5, function() screenshot(args.picture) end },
  { 1, function() wait(math.random(visible("Lobby") and 25 or 6)) end },
  { 3, run_a_while },
}

local function move()
  local total = 0
  for _, entry in ipairs(MOVES) do total = total + entry[1] end
  local roll = math.random() * total
  for _, entry in ipairs(MOVES) do
    roll = roll - entry[1]
    if roll < 0 then return entry[2]() end
  end
end

if args.start == "home" then
  start.to_home()
  start.as_veteran()
  home.get_rich(2)
  game("Globals.ENABLE_PROMO_CODES = true")
end
game("Globals.LEVEL_LENGTH = 200")

local finish = now() + 60 * tonumber(args.minutes)
while now() < finish do
  local rest = math.min(now() + math.random(30, 150), finish)
  while now() < rest do
    move()
    -- Often within the same animation, as an impatient thumb would.
    wait(pick { 0, 0, 0.1, 0.3, 0.6, 1 })
  end
  start.grope_home(tap_any)
end
