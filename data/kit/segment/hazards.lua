-- What kills without moving. Each world fills these slots with spikes of its own.
local jumps = require "kit.segment.jumps"

local hazards = { items = {} }

local CELLS = { XSMALL = 2, SMALL = 4, MEDIUM = 6, LARGE = 12 }
local HEIGHTS = { XSMALL = 2, SMALL = 3, MEDIUM = 6, LARGE = 12 }
-- How far below a pit's rim its spikes end, and how far a racer falls into a chasm.
local PIT_HEADROOM, CHASM_FALL = 1, 8

local function slot(size, cells)
  return LevelDecoration { m_type = "OBSTACLES", m_size = size, m_cellSizeX = cells }
end

--- A deadly box that stands on x, y.
function hazards.volume(site, name, x, y, fields)
  return object(name) {
    position = { x, y }, layer = "Obstacles",
    site:deadly({ x, y }, x - fields.width / 2, x + fields.width / 2, fields),
  }
end

--- Gives the height of the pit's floor.
function hazards.fill_pit(site, from, to, rim, size)
  size = size or "SMALL"
  local width, floor = to - from, rim - HEIGHTS[size] - PIT_HEADROOM
  local cells = math.max(1, math.floor(width / CELLS[size] + 0.5))
  local step = width / cells
  site:add("Obstacles", object "PitSpikes" {
    position = { from + step / 2, floor }, scale = { step / CELLS[size], 1 }, slot(size, cells),
  })
  site:add("Obstacles", hazards.volume(site, "Pit", from + width / 2, floor, { width = width, height = HEIGHTS[size] - 0.7 }))
  return floor
end

function hazards.fill_chasm(site, from, to, rim)
  site:add("Obstacles", hazards.volume(site, "Chasm", (from + to) / 2, rim - CHASM_FALL - 6, {
    width = to - from, height = 6, instantKill = true, customRespawnTime = true, respawnTime = 2,
  }))
end

--- Spikes around x, with the jump over them. Options: size, cells, bare (no stars), jump = false (no jump at all),
--- from (the checkpoint before which they stay away).
function hazards.items.spikes(x, options)
  options = options or {}
  return function(site)
    local size, cells = options.size or "XSMALL", options.cells or 1
    local half = CELLS[size] * cells / 2
    local origin = { x - half + CELLS[size] / 2, math.min(site:surface(x - half), site:surface(x + half)) }
    site:add("Obstacles", object "Spikes" {
      position = { origin[1], origin[2] }, layer = "Obstacles",
      slot(size, cells),
      site:deadly(origin, x - half, x + half, {}),
      options.from ~= nil and HideOnLevel { progressCheckpoint = options.from },
    })
    if options.jump ~= false then jumps.over(site, x, options) end
  end
end

return hazards
