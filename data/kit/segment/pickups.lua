-- Stars, weapon orbs and pads.
local look = require "kit.segment.look"

local pickups = { items = {} }
local items = pickups.items

local HOVER = 0.5
local STAR_SPACING = 3

local function collectable(site, name, x, y, fields)
  site:add("Collectables", object(name) {
    position = { x, y + HOVER }, tag = "Collectable", layer = "Collectable",
    BoxCollider { isTrigger = true },
    Collectable(fields),
  })
end

--- For a racer whose feet pass through x, y.
function pickups.star(site, x, y)
  collectable(site, "Star", x, y, { m_type = "STAR" })
end

--- A row of stars along the surface, from x on.
function items.stars(x, count)
  return function(site)
    for i = 0, count - 1 do
      local at = x + i * STAR_SPACING
      pickups.star(site, at, site:surface(at))
    end
  end
end

--- A weapon orb. Options: up (above the surface), height (of its box), weapon (in place of a random one).
function items.orb(x, options)
  options = options or {}
  return function(site)
    site:keep_clear(x - 1, x + 1)
    collectable(site, "WeaponOrb", x, site:surface(x) + (options.up or 0), {
      m_type = "WEAPON", height = options.height or 3, RewardID = options.weapon,
    })
  end
end

local function pad(site, name, x, sprite, boost, seconds)
  local rise = site:surface(x + 1) - site:surface(x - 1)
  site:keep_clear(x - 2, x + 2)
  site:add("Triggers", object(name) {
    position = { x, site:surface(x) }, rotation = math.deg(math.atan(rise, 2)), tag = "Triggers",
    look.sprite(sprite, "prop"),
    BoxCollider { isTrigger = true },
    ObstacleEffectorTrigger {
      type = "LEVEL_OBSTACLE_EFFECTOR", width = 3.6, height = 1, m_boostType = boost, m_time = seconds,
    },
  })
end

--- A speed pad, good for 1.5 seconds unless given another time.
function items.boost(x, seconds)
  return function(site) pad(site, "SpeedPad", x, "objects/speed_pad", "SPEEDUP", seconds or 1.5) end
end

--- A slow pad.
function items.mud(x)
  return function(site) pad(site, "SlowPad", x, "objects/slow_pad", "SPEEDDOWN", 0.8) end
end

return pickups
