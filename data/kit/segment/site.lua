-- A segment while it is being built: what has been placed so far, and where there is still room.
local Site = {}
Site.__index = Site

local CONTAINERS = { "Ground", "Decorations", "Obstacles", "Triggers", "Collectables" }
-- A racer comes back this far past what killed it, with at least this much safe ground ahead.
local RESPAWN_GAP, RESPAWN_RUN_UP = 2, 6

function Site.new(name)
  local site = {
    name = name, world = name:match("^%a+"):lower(),
    parts = {}, deferred = {}, profile = {}, gaps = {}, ledges = {}, dangers = {}, taken = {}, reserved = {},
  }
  for _, container in ipairs(CONTAINERS) do
    site.parts[container] = {}
  end
  return setmetatable(site, Site)
end

--- The height of a line of points at x; at a cliff, that of the side to the left.
function Site.height(points, x)
  for i = 2, #points do
    local a, b = points[i - 1], points[i]
    if x <= b[1] and b[1] > a[1] then
      return a[2] + (b[2] - a[2]) * math.max(0, x - a[1]) / (b[1] - a[1])
    end
  end
  return points[#points][2]
end

--- Whether any of the { from, to } spans reaches into this one.
function Site.overlaps(spans, from, to)
  for _, span in ipairs(spans) do
    if span[1] < to and from < span[2] then return true end
  end
  return false
end

--- The main road, which runs straight across its pits.
function Site:ground(x)
  return Site.height(self.profile, x)
end

--- What the items being built stand on.
function Site:surface(x)
  return Site.height(self.ledge or self.profile, x)
end

--- What a racer at x, y would land on.
function Site:floor(x, y)
  local floor = Site.overlaps(self.gaps, x, x) and self:ground(x) - 1 or self:ground(x)
  for _, ledge in ipairs(self.ledges) do
    local top = Site.height(ledge, x)
    if x >= ledge[1][1] and x <= ledge[#ledge][1] and top <= y then floor = math.max(floor, top) end
  end
  return floor
end

function Site:art(name)
  return "worlds/" .. self.world .. "/" .. name
end

function Site:add(container, part)
  table.insert(self.parts[container], part)
  return part
end

function Site:build(items, ledge)
  local outer = self.ledge
  self.ledge = ledge
  for _, item in ipairs(items) do
    item(self)
  end
  self.ledge = outer
end

--- For what depends on the whole segment.
function Site:later(step)
  table.insert(self.deferred, step)
end

function Site:finish()
  for _, step in ipairs(self.deferred) do
    step()
  end
end

--- Keeps all scenery away from a showpiece.
function Site:reserve(from, to)
  table.insert(self.reserved, { from, to })
  self:keep_clear(from, to)
end

--- Keeps all but the largest scenery away from something that the player must see.
function Site:keep_clear(from, to)
  table.insert(self.taken, { from, to })
end

--- The ObstacleTrigger, with its box, for an object at `origin` that endangers the stretch from..to. Racers come back
--- on the first safe ground past it, so nothing can kill them twice.
function Site:deadly(origin, from, to, fields)
  table.insert(self.dangers, { from, to })
  self:keep_clear(from - 1, to + 1)
  local trigger = ObstacleTrigger(fields)
  trigger.fixedSpawnPosition = true
  self:later(function()
    local x = to + RESPAWN_GAP
    while Site.overlaps(self.dangers, x - 1, x + RESPAWN_RUN_UP) do
      x = x + 1
    end
    assert(x < self.profile[#self.profile][1], self.name .. " has no room to respawn after x = " .. to)
    trigger.m_respawnPosition = { x - origin[1], self:ground(x) + 0.5 - origin[2] }
  end)
  return { BoxCollider { isTrigger = true }, trigger }
end

function Site:containers()
  local containers = {}
  for i, name in ipairs(CONTAINERS) do
    containers[i] = object(name) { self.parts[name] }
  end
  return containers
end

return Site
