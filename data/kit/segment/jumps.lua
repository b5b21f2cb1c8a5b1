-- Jumps as racers really fly them: stars along the arc for players, hints at the take-off for bots.
local pickups = require "kit.segment.pickups"

local jumps = { items = {} }

local prefs = include "Data/CharacterPrefs"
local GRAVITY = -prefs.AIRBORN_GRAVITY_ACC
local STEP = 1 / 60
local STAR_SPACING = 3.7
-- A bot is this much further on by the time it obeys a hint.
local REACTION = 1.2

--- How far a single jump carries until it comes down `rise` above where it began.
function jumps.length_to(rise)
  local force = prefs.JUMP_FORCE
  return prefs.HORIZONTAL_SPEED * (force + math.sqrt(force * force - 2 * GRAVITY * rise)) / GRAVITY
end

-- The feet's path from take-off to landing. Each point knows how far along the path it is.
local function flight(site, x, y, options)
  local speed = options.speed or prefs.HORIZONTAL_SPEED
  local climb, second_jump = prefs.JUMP_FORCE, options.double and math.floor(options.double / STEP)
  local path = { { x, y, along = 0 } }
  repeat
    if #path == second_jump then climb = prefs.DOUBLE_JUMP_FORCE end
    climb = climb - GRAVITY * STEP
    local floor = site:floor(x, y)
    x, y = x + speed * STEP, y + climb * STEP
    table.insert(path, { x, y, along = path[#path].along + STEP * math.sqrt(speed * speed + climb * climb) })
  until climb < 0 and y <= floor and #path > (second_jump or 0)
  return path, second_jump and path[second_jump]
end

local function draw_in_stars(site, path)
  local length = path[#path].along
  local count = math.floor(length / STAR_SPACING + 0.5) - 1
  local placed = 0
  for _, point in ipairs(path) do
    if placed < count and point.along >= length * (placed + 1) / (count + 1) then
      pickups.star(site, point[1], point[2])
      placed = placed + 1
    end
  end
end

local function hint(site, from, to, y, height, chance)
  site:add("Triggers", object "JumpHint" {
    position = { (from + to) / 2, y }, tag = "Triggers",
    BoxCollider { isTrigger = true },
    JumpTrigger { type = "LEVEL_JUMP", width = to - from, height = height, jumpChance = chance, forceSingleJump = true },
  })
end

--- A jump that takes off at x. Options: double (seconds until the second tap), speed (after a pad), chance (that a bot
--- takes it), bare (no stars), hint_to (bots that come down anywhere up to there jump too).
function jumps.items.jump(x, options)
  options = options or {}
  return function(site)
    local y = site:surface(x)
    local from = x - REACTION
    hint(site, from, math.max(options.hint_to or 0, from + 1), y, 1.5, options.chance or 1)
    site:later(function()
      local path, second_tap = flight(site, x, y, options)
      if second_tap then hint(site, second_tap[1] - REACTION, second_tap[1], second_tap[2] - 1, 3, 1) end
      if not options.bare then draw_in_stars(site, path) end
    end)
  end
end

--- Only the stars of a jump from x, where something else already tells the bots.
function jumps.items.arc(x, options)
  return function(site)
    local y = site:surface(x)
    site:later(function() draw_in_stars(site, (flight(site, x, y, options))) end)
  end
end

--- A jump from a moving platform whose lowest place is at x, y.
function jumps.items.hop(x, y)
  return function(site)
    hint(site, x - REACTION, x + 2, y, 3, 1)
    site:later(function() draw_in_stars(site, (flight(site, x, y + 1, {}))) end)
  end
end

--- The single jump whose top is over x.
function jumps.over(site, x, options)
  jumps.items.jump(x - jumps.length_to(0) / 2, options)(site)
end

return jumps
