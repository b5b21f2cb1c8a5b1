-- Levers and what they move. Targets stand on the main road wherever their lever is. Their names pick their sounds.
local jumps = require "kit.segment.jumps"
local look = require "kit.segment.look"

local levers = { items = {} }
local items = levers.items

--- A lever at x with its targets. Options: hidden (a tripwire that no jump clears), reversible.
function items.lever(x, targets)
  return function(site)
    local group, names = object "LeverTrap" {}, {}
    for i, build in ipairs(targets) do
      local target = build(site)
      target.object = target.object .. "_" .. i
      names[i] = target.object
      table.insert(group, target)
    end

    local height = targets.hidden and 30 or 3
    site:keep_clear(x - 2, x + 2)
    table.insert(group, object "Lever" {
      position = { x, site:surface(x) },
      BoxCollider { center = { 0, height / 2 }, size = { 2, height } },
      Lever { targets = names, IsReversable = targets.reversible, handle = not targets.hidden and "Handle" or nil },
      not targets.hidden and {
        object "Handle" { position = { 0, 0.4 }, look.sprite("objects/lever_handle", "prop") },
        object "Base" { look.sprite("objects/lever_base", "prop", 1) },
      },
    })
    site:add("Obstacles", group)
  end
end

local function moves(by, seconds, delay)
  return LeverTarget { moveTransform = ".", m_endPosition = by, moveSpeed = seconds, triggerDelay = delay }
end

local function solid(name, position, sprite, center, size, motion)
  return object(name) {
    position = position, tag = "LevelGround", layer = "Ground",
    look.sprite(sprite, "sunken"), BoxCollider { center = center, size = size }, motion,
  }
end

--- Spears whose tips show in the ground until they shoot up.
function items.spears(x, delay)
  return function(site)
    local origin = { x, site:ground(x) - 3.2 }
    return object "Spears" {
      position = origin, layer = "Obstacles",
      look.sprite("objects/lever_spears", "sunken"),
      site:deadly(origin, x - 2, x + 2, { width = 3.4, height = 2.9 }),
      moves({ 0, 3 }, 0.15, delay),
    }
  end
end

--- A gate that sinks into the road. It is low enough to jump.
function items.gate(x)
  return function(site)
    site:keep_clear(x - 2, x + 2)
    return solid("Gate", { x, site:ground(x) - 0.6 }, "objects/lever_gate", { 0, 3 }, { 2, 6 }, moves({ 0, -5.7 }, 0.35))
  end
end

--- A wall of ice that rises from the road.
function items.ice_wall(x, delay)
  return function(site)
    site:keep_clear(x - 2, x + 2)
    return solid("IceWall", { x, site:ground(x) - 6.1 }, "objects/lever_ice_wall", { 0, 3 }, { 2, 6 },
      moves({ 0, 4.6 }, 0.4, delay))
  end
end

--- A plank, 8 long, that slides out of the bank at x: to the right, or with `direction` -1 to the left.
function items.bridge(x, direction)
  direction = direction or 1
  return function(site)
    return solid("Bridge", { x - 4.3 * direction, site:ground(x) - 0.05 }, "objects/lever_bridge", { 0, -0.5 }, { 8, 1 },
      moves({ 8.3 * direction, 0 }, 0.45))
  end
end

--- An icicle that hangs from y, falls, and stays stuck in the road.
function items.icicle(x, y, delay)
  return function(site)
    local origin = { x, y - 3.6 }
    return object "Icicles" {
      position = origin, layer = "Obstacles",
      object "Picture" { position = { 0, 3.8 }, look.sprite("objects/lever_icicle", "sunken") },
      site:deadly(origin, x - 1, x + 1, { width = 1.6, height = 3.4 }),
      moves({ 0, site:ground(x) - 1.2 - origin[2] }, 0.35, delay),
    }
  end
end

--- A spiked log that rolls from x to `to`, and goes on spinning there.
function items.log(x, to, seconds)
  return function(site)
    local origin = { x, site:ground(x) + 0.2 }
    jumps.over(site, to, { bare = true })
    return object "Obstacle_North" {
      position = origin, layer = "Obstacles",
      object "Picture" { position = { 0, 1.5 }, look.sprite("objects/lever_spiked_log", "obstacle"), look.spin(4) },
      site:deadly(origin, math.min(x, to) - 2, math.max(x, to) + 2, { width = 2.8, height = 3 }),
      moves({ to - x, site:ground(to) - site:ground(x) }, seconds),
    }
  end
end

return levers
