-- The segment kit; docs/levels.md shows how to use it.
--
-- A segment is its ground and a list of items. An item is a function that builds itself into a site (segment/site.lua),
-- standing on the ground or on the ledge that lists it. The kit adds what follows from those: jump hints for bots,
-- respawn points, the camera's path and the scenery.
local Site = require "kit.segment.site"
local ground = require "kit.segment.ground"
local scenery = require "kit.segment.scenery"
local triggers = require "kit.segment.triggers"

local kit = {}
for _, module in ipairs { "ground", "jumps", "pickups", "hazards", "levers", "machines", "scenery", "triggers" } do
  for name, item in pairs(require("kit.segment." .. module).items) do
    kit[name] = item
  end
end

local function connector(name, point)
  return object(name) { LevelSegmentConnection { m_position = point } }
end

--- s.segment "Jungle_Hurdles" { ground = {...}, zoom = 1.1, items... }. The name begins with the world's.
function kit.segment(name)
  return function(design)
    local site = Site.new(name)
    ground.lay(site, design.ground)
    site:build(design)
    triggers.camera_path(site, design)
    site:finish()
    scenery.dress(site)

    return object(name) {
      LevelSegment { m_start = "Start", m_end = "End" },
      connector("Start", design.ground[1]),
      connector("End", design.ground[#design.ground]),
      site:containers(),
      design.children,
    }
  end
end

return kit
