-- In developer mode the keys 1 to 4 put the race camera on each racer in turn; in a player's race they do nothing.
local start, race = require "start", require "race"

local function x_of(object) return object.transform.worldPosition[1] end

--- The racer whom the camera runs ahead of, as far as it can tell.
local function followed()
  local camera = x_of(components("LevelCamera")[1].object)
  local nearest, gap = nil, math.huge
  for i, racer in ipairs(components("Character")) do
    local off = math.abs(camera - x_of(racer.object) - 4.5)
    if off < gap then nearest, gap = i, off end
  end
  assert(gap < 1, "the camera runs ahead of nobody")
  return nearest, components("Character")[nearest].object.name
end

--- Spreads the racers out, so that each stands where no other does.
local function spread_out()
  for i, racer in ipairs(components("Character")) do racer.enabled = racer.object.name == "LocalPlayer" or i % 2 == 0 end
  wait(3)
end

local function practice()
  tap("Shop/Button_OfflinePractice")
  race.await_start()
  wait(1)
  spread_out()
end

local function leave()
  key("Escape")
  wait(0.6)
  tap("SettingsPanel/Button_Close")
  start.clear_home()
end

start.to_home()
practice()
for _, number in ipairs { "1", "2", "3", "4" } do
  key(number)
  wait(0.5)
  assert(select(2, followed()) == "LocalPlayer", "a player's key " .. number .. " moved the camera")
end
leave()

tap("Shop/Button_Settings")
wait(1)
for _ = 1, 4 do tap("UserSettings/Button_HiddenHeader") end
wait_screen("GenericDialog")
wait(0.5)
tap("GenericDialog/Button_Action")
wait(0.6)
tap("UserSettings/Button_Close")
wait(1)

practice()
local seen = {}
for _, number in ipairs { "1", "2", "3", "4" } do
  key(number)
  wait(0.5)
  seen[followed()] = true
  race.shot("camera_on_racer_" .. number)
end
local count = 0
for _ in pairs(seen) do count = count + 1 end
assert(count == 4, "the keys 1 to 4 followed " .. count .. " racers")
leave()
