-- The start and the finish, which differ between worlds only in their pictures.
local s = require "kit.segment"
local look = require "kit.segment.look"

local stages = {}

local FINISH_X, PODIUM_X = 16, 42

local function spots(name, places)
  local container = object(name) {}
  for i, place in ipairs(places) do
    container[i] = object("Spot" .. i) { position = place }
  end
  return container
end

--- An item: the world's portal, with the countdown's lights.
function stages.portal(x)
  return function(site)
    local function light(name, offset)
      return object(name) { position = { offset, 6.81 }, look.sprite("objects/portal_light_" .. name:lower(), "prop", 2) }
    end
    site:reserve(x - 6, x + 6)
    site:add("Decorations", object "Portal" {
      position = { x, site:surface(x) },
      look.sprite(site:art "portal", "prop", 1),
      GoPortal { countdownSprites = { "Red", "Amber", "Green" }, eyesSprite = "Eyes", goPortalCenter = "Centre" },
      object "Centre" { position = { 0, 3.6 }, look.sprite(site:art "portal_centre", "sunken"), look.spin(-1.5) },
      object "Eyes" { position = { 0, 8.8 }, look.sprite(site:art "portal_eyes", "prop", 2) },
      light("Red", -1.31), light("Amber", 0), light("Green", 1.31),
    })
  end
end

local function finish_line(site)
  site:reserve(FINISH_X - 4, FINISH_X + 4)
  site:add("Decorations", object "Finish Line" { position = { FINISH_X, 0 }, look.sprite(site:art "finish_line", "prop") })
  site:add("Triggers", object "Finish" {
    position = { FINISH_X, 0 }, tag = "Triggers",
    BoxCollider { isTrigger = true, center = { 0, 15 }, size = { 2, 30 } }, BaseTrigger { type = "LEVEL_FINAL" },
  })
end

local function podium(site)
  site:reserve(PODIUM_X - 9, PODIUM_X + 6)
  for place, offset in ipairs { 0, -3.5, 3.5 } do
    site:add("Decorations", object("Podium" .. place) {
      position = { PODIUM_X + offset, 0 }, look.sprite(site:art("podium_" .. place), "prop"),
    })
  end
end

function stages.start(world)
  return s.segment(world .. "_Start") {
    ground = { { -36, 3 }, { -24, 3 }, { -16, 0 }, { 34, 0 } },
    camera_from = 6,
    stages.portal(0),
    s.torches(-8, 8),
    s.stars(18, 5),
    children = { spots("StartPositions", { { 2.4, 0 }, { 0.8, 0 }, { -0.8, 0 }, { -2.4, 0 } }) },
  }
end

function stages.finish(world)
  return s.segment(world .. "_End") {
    -- The cliff stops a racer whose finish is slow to be confirmed.
    ground = { { 0, 0 }, { 76, 0 }, { 76, 16 }, { 100, 16 } },
    finish_line,
    podium,
    s.torches(PODIUM_X - 11, PODIUM_X + 7.5),
    children = {
      spots("FinalPositions", { { PODIUM_X, 3 }, { PODIUM_X - 3.5, 2.25 }, { PODIUM_X + 3.5, 1.5 }, { PODIUM_X - 6.4, 0 } }),
    },
  }
end

return stages
