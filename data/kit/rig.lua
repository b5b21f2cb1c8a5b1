-- Makes the skeletons' objects, and the models that dress them from the pictures in art/heroes/<id> and art/pets/<id>.
local skeletons = require "kit.skeletons"

local rig = {}

local DEFAULT_HERO = "heroes/dutch/"
local EXPRESSIONS = { "HAPPY", "EVIL", "DEAD", "IDLE", "CONFIDENT" }
local SIDES = { "left", "right" }
-- Heights in pixels. A pet turns about its saddle, so that the rider stays in it.
local HERO_MIDDLE, PET_MIDDLE = 215, 176

--- A place given in the pictures' pixels.
function rig.at(x, y)
  return { x / skeletons.pixelsPerUnit, y / skeletons.pixelsPerUnit }
end

local function picture(name, sprite, order)
  return object(name) { SpriteRenderer { sprite = sprite, sortingOrder = order } }
end

-- The bones below `parent`, each with what `contents` gives for it as its first child.
local function bones(skeleton, parent, contents)
  local children = {}
  for _, bone in ipairs(skeleton) do
    if bone.parent == parent then
      children[#children + 1] = object("bone_" .. bone.name) {
        position = rig.at(bone.x, bone.y),
        contents and contents(bone) or false,
        bones(skeleton, bone.name, contents),
      }
    end
  end
  return children
end

-- The skeleton carries a hidden body for models that bring none of their own.
local function default_part(bone)
  if bone.name == "face" or bone.name == "hair" or bone.name == "cape" then return false end
  local part = picture("body_" .. bone.name, DEFAULT_HERO .. bone.part, bone.order)
  part.active = false
  return part
end

-- Clips scale "Squash" about the feet and turn "Spin" about the figure's middle.
local function figure(middle, contents)
  return object "Squash" {
    object "Spin" { position = rig.at(0, middle), object "Feet" { position = rig.at(0, -middle), contents } },
  }
end

function rig.hero_skeleton() return figure(HERO_MIDDLE, bones(skeletons.hero, "", default_part)) end

function rig.pet_skeleton() return figure(PET_MIDDLE, bones(skeletons.pet, "")) end

-- One set for each bone that the folder has a picture for: not every hero has loose hair.
local function sets(skeleton, folder)
  local drawn, result = {}, {}
  for _, name in ipairs(list("art/" .. folder, ".svg")) do drawn[name] = true end
  for _, bone in ipairs(skeleton) do
    if drawn[bone.part] then
      local items = { picture(bone.name, folder .. "/" .. bone.part, bone.order) }
      local open, is_hand = bone.part:gsub("closed", "open")
      if is_hand > 0 then items[2] = picture("open_" .. bone.name, folder .. "/" .. open, bone.order) end
      result[#result + 1] = { id = "bone_" .. bone.name, items = items }
    end
  end
  return result
end

-- `shape` is "OPEN", "CLOSE" or nothing for no hand at all.
local function hand_state(id, sides, shape)
  local items = {}
  for _, side in ipairs(sides) do
    items[#items + 1] = { part = object("hand_" .. side) {}, IsVisible = shape == "CLOSE" }
    items[#items + 1] = { part = object("open_hand_" .. side) {}, IsVisible = shape == "OPEN" }
  end
  return { id = id, items = items }
end

local function hand_states()
  local states = { hand_state("HAND_NONE", SIDES) }
  for _, shape in ipairs { "OPEN", "CLOSE" } do
    for which, sides in pairs { BOTH = SIDES, LEFT = { "left" }, RIGHT = { "right" } } do
      states[#states + 1] = hand_state("HAND_" .. shape .. "_" .. which, sides, shape)
    end
  end
  return states
end

function rig.hero(id)
  local items = sets(skeletons.hero, "heroes/" .. id)
  return { id = id, items = items, switchStates = hand_states(), UseDefaultBody = false }
end

function rig.pet(id)
  local items = sets(skeletons.pet, "pets/" .. id)
  return { id = id, items = items, IsPet = true, UseDefaultBody = false, AllowFaceAnimation = false }
end

function rig.faces(id)
  local expressions = {}
  for i, expression in ipairs(EXPRESSIONS) do
    expressions[i] = { expression = expression, sprite = "heroes/" .. id .. "/face_" .. expression:lower() }
  end
  return { id = id, expressions = expressions }
end

return rig
