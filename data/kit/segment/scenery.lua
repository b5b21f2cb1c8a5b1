-- What is only there to be looked at.
local Site = require "kit.segment.site"
local look = require "kit.segment.look"

local scenery = { items = {} }
local items = scenery.items

local HANGINGS = { jungle = "hanging_vines", egypt = "hanging_banner", snow = "hanging_icicles" }
-- From back to front. `foot` is half the width that must be on the ground, `every` the least and the most spacing.
-- What `towers` may stand behind pick-ups, and nothing smaller is put in front of what it `hides`.
local ROWS = {
  { size = "LARGE", foot = 4, height = 14, every = { 18, 28 }, towers = true },
  { size = "MEDIUM", foot = 2, height = 5.5, every = { 10, 17 }, hides = true },
  { size = "SMALL", foot = 1.5, height = 3.5, every = { 8, 14 } },
  { size = "XSMALL", foot = 1, height = 2, every = { 3.5, 7 } },
}
-- Scenery behind the road is a little dimmer than what matters to play.
local SHADES = { jungle = "#d4e4e0", egypt = "#f4e0d4", snow = "#d8e0f4" }

--- The template for one picture of a world, such as "decor_small_bush" or "obstacle_large_bramble".
function scenery.piece(world, name)
  local kind, size = name:match "^(%a+)_(%a+)_"
  local picture = look.sprite("worlds/" .. world .. "/" .. name, kind == "obstacle" and "obstacle" or size)
  if kind == "decor" and size ~= "xsmall" then picture.color = SHADES[world] end
  return object(name) { picture }
end

--- One particular decoration, such as "large_ruin".
function items.landmark(x, name)
  return function(site)
    local folder = "Prefabs/Levels/Scenery/" .. site.name:match "^%a+"
    site:reserve(x - 4, x + 4)
    site:add("Decorations", object "Landmark" {
      position = { x, site:surface(x) },
      LevelDecoration { m_size = name:match("^%a+"):upper(), prefab = folder .. "/decor_" .. name },
    })
  end
end

--- An arrow that says: jump here.
function items.sign(x)
  return function(site)
    site:keep_clear(x - 1, x + 1)
    site:add("Decorations", object "JumpSign" { position = { x, site:surface(x) }, look.sprite("objects/jump_sign", "sunken") })
  end
end

--- Torches at any number of places.
function items.torches(...)
  local places = { ... }
  return function(site)
    for _, x in ipairs(places) do
      site:keep_clear(x - 0.5, x + 0.5)
      site:add("Decorations", object "Torch" {
        position = { x, site:surface(x) },
        look.sprite("objects/torch", "sunken"), JungleTorch_SoundTrigger {},
        object "Flame" {
          position = { 0, 2.8 }, look.sprite("objects/torch_flame", "sunken", -1),
          look.sway("Scale", { 0.88, 1.14, 1 }, 0.14 + x % 5 * 0.01),
        },
      })
    end
  end
end

--- An idol's head on a stone pier, `height` above the road, that pours water down `fall` (by default, to the road).
function items.waterfall(x, height, fall)
  fall = fall or height
  return function(site)
    site:reserve(x - 3, x + 3)
    local pier, water = look.sprite(site:art "ground_fill", "water", -1), look.sprite("objects/waterfall", "water")
    pier.color, pier.tiledSize = "#a8e8e0b8", { 4.4, fall + 2 }
    water.tiledSize = { 3, fall }
    site:add("Decorations", object "Waterfall" {
      position = { x, site:ground(x) + height },
      object "Pier" { position = { -2.2, 0 }, pier },
      object "Water" { position = { -1.5, 0 }, water, ScrollUVs { uvAnimationRate = { 0, 1.6 } } },
      object "Idol" { look.sprite("objects/waterfall_top", "water", 1) },
      object "Foam" {
        position = { 0, 0.3 - fall }, look.sprite("objects/waterfall_foam", "water", 1),
        look.sway("Scale", { 1.12, 0.9, 1 }, 0.3), WaterfallFoam_SoundTrigger {},
      },
    })
  end
end

-- Numbers between two bounds that depend on the segment's name alone, so that every client places the same slots.
local function dice(name)
  local state = 7
  for i = 1, #name do
    state = (state * 31 + name:byte(i)) % 65521
  end
  return function(low, high)
    state = (state * 1103 + 12345) % 65521
    return low + (high - low) * state / 65521
  end
end

local function has_headroom(site, line, x, y, row)
  for _, ledge in ipairs(site.ledges) do
    local is_above = ledge ~= line and ledge[1][2] > y and x + row.foot > ledge[1][1] and x - row.foot < ledge[2][1]
    if is_above and ledge.underside < y + row.height then return false end
  end
  return true
end

-- The height to stand a decoration at, sunk into any slope; nil where it does not fit.
local function footing(site, line, x, row)
  local from, to = x - row.foot, x + row.foot
  local left, right = Site.height(line, from), Site.height(line, to)
  local y = math.min(left, right, Site.height(line, x))
  if math.max(left, right) - y > row.foot * 0.7 then return nil end
  if line == site.profile and Site.overlaps(site.gaps, from - 0.5, to + 0.5) then return nil end
  if Site.overlaps(row.towers and site.dangers or site.taken, from, to) then return nil end
  if row.towers and Site.overlaps(site.reserved, from - 2, to + 2) then return nil end
  return has_headroom(site, line, x, y, row) and y or nil
end

local function plant(site, line, row, roll)
  local x = line[1][1] + row.foot + roll(0.5, row.every[1] / 2)
  while x + row.foot < line[#line][1] do
    local y = footing(site, line, x, row)
    if y then
      site:add("Decorations", object "Slot" { position = { x, y }, LevelDecoration { m_size = row.size } })
      if row.hides then site:keep_clear(x - 1, x + 1) end
    end
    x = x + (y and roll(row.every[1], row.every[2]) or 1)
  end
end

local function hang(site, ledge, roll)
  local x = ledge[1][1] + roll(2.8, 4)
  while x < ledge[2][1] - 2.5 do
    local y = ledge.underside + Site.height(ledge, x) - math.min(ledge[1][2], ledge[2][2])
    if not Site.overlaps(site.dangers, x - 1.5, x + 1.5) then
      site:add("Decorations", object "Hanging" {
        position = { x, y + 0.3 }, scale = roll(0.55, 0.8), look.sprite(site:art(HANGINGS[site.world]), "xsmall"),
      })
    end
    x = x + roll(5, 9)
  end
end

--- Fills the room that is left with slots, on the road and on the ledges.
function scenery.dress(site)
  local roll = dice(site.name)
  for _, row in ipairs(ROWS) do
    plant(site, site.profile, row, roll)
  end
  for _, ledge in ipairs(site.ledges) do
    plant(site, ledge, ROWS[3], roll)
    plant(site, ledge, ROWS[4], roll)
    hang(site, ledge, roll)
  end
end

return scenery
