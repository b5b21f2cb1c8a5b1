-- The main road with its pits, and the ledges and roofs above it.
local hazards = require "kit.segment.hazards"
local jumps = require "kit.segment.jumps"
local look = require "kit.segment.look"

local ground = { items = {} }
local items = ground.items

local WIDEST_SINGLE_JUMP = 12
local HIGHEST_STEP = 0.4
local WALL_SHADES = { jungle = "#8a9a90", egypt = "#a88c80", snow = "#8890b8" }

local function terrain(site, name, points, closed)
  site:add("Ground", object(name) {
    tag = "LevelGround", layer = "Ground",
    PathTerrain {
      points = points, closed = closed, rounding = 2.5, sortingOrder = look.order "ground",
      fill = site:art "ground_fill", lip = site:art "ground_lip", cap = site:art "ground_cap",
    },
  })
end

--- Between two points of the ground: a pit with a floor of spikes. Options: size, bare (no stars).
function items.pit(options)
  return { gap = "pit", options = options or {} }
end

--- Between two points of the ground: nothing at all.
function items.chasm(options)
  return { gap = "chasm", options = options or {} }
end

-- Narrow gaps get their jump; wider ones are the designer's to bridge.
local function mark_gap(site, from, to, options)
  table.insert(site.gaps, { from[1], to[1] })
  if to[1] - from[1] > WIDEST_SINGLE_JUMP then return end
  site:later(function()
    local take_off = math.min((from[1] + to[1] - jumps.length_to(to[2] - from[2])) / 2, from[1] - 1)
    jumps.items.jump(take_off, { bare = options.bare, hint_to = to[1] - 3 })(site)
  end)
end

function ground.lay(site, path)
  local points = {}
  for i, entry in ipairs(path) do
    local before, after = path[i - 1], path[i + 1]
    if entry.gap then
      mark_gap(site, before, after, entry.options)
      local rim = math.min(before[2], after[2])
      if entry.gap == "pit" then
        local floor = hazards.fill_pit(site, before[1], after[1], rim, entry.options.size)
        table.insert(points, { before[1], floor })
        table.insert(points, { after[1], floor })
      else
        hazards.fill_chasm(site, before[1], after[1], rim)
        terrain(site, "Road", points)
        points = {}
      end
    else
      table.insert(points, entry)
      table.insert(site.profile, entry)
      if before and before[1] == entry[1] and entry[2] > before[2] + HIGHEST_STEP then
        site:later(function() jumps.items.jump(entry[1] - 6, { bare = true })(site) end)
      end
    end
  end
  terrain(site, "Road", points)
end

local function island(site, name, top, underside, contents)
  table.insert(site.ledges, top)
  local outline = { top[1], top[2], table.unpack(underside) }
  terrain(site, name, outline, true)
  site:build(contents, top)
end

--- A floating ledge at height y, with the items on it. Option: rise, by which its right end is higher.
function items.ledge(from, to, y, contents)
  contents = contents or {}
  return function(site)
    local right = y + (contents.rise or 0)
    local underside = {
      { to, right - 1.2 }, { to - 0.5, right - 1.8 }, { to - 1.6, right - 2.2 },
      { from + 1.6, y - 2.2 }, { from + 0.5, y - 1.8 }, { from, y - 1.2 },
    }
    island(site, "Ledge", { { from, y }, { to, right }, underside = math.min(y, right) - 2.2 }, underside, contents)
  end
end

--- A tunnel: a thick slab whose underside is at y, with a shaded wall behind the road. Items stand on top of it.
function items.roof(from, to, y, contents)
  contents = contents or {}
  return function(site)
    local top = y + (contents.thickness or 7)
    local underside = { { to, y + 1.5 }, { to - 1.5, y }, { from + 1.5, y }, { from, y + 1.5 } }
    island(site, "Roof", { { from, top }, { to, top }, underside = y }, underside, contents)

    local wall = look.sprite(site:art "ground_fill", "wall")
    wall.color, wall.tiledSize = WALL_SHADES[site.world], { to - from - 4, 24 }
    site:add("Decorations", object "Wall" {
      position = { from + 2, y + 1 }, wall, VirtualLayerDepth { VirtualLayer = 1 },
    })
  end
end

return ground
