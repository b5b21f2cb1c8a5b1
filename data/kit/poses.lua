-- Turns a row of key poses into a clip for the hero or the pet skeleton.
--
--   poses.hero { seconds = 0.5, loop = true, base = pose, actions = { { 0, "STEP" } }, pose, pose, ... }
--
-- Poses are evenly spaced unless they have an `at` (0 to 1), and take from `base` what they leave out. Lengths are in
-- the pictures' pixels. Angles are in degrees, anticlockwise, so a hanging limb swings forward as its angle grows.
--   x, y, tilt          the body; `head`, `hair`, `cape` and `tail` turn those bones
--   stretch, spin, lift the whole figure: above 1 is taller and thinner; a turn about its middle; off the ground
--   near_arm, far_arm   { shoulder, elbow, wrist }; a pet's forelegs
--   near_leg, far_leg   { hip, knee, ankle }
--   near_foot, far_foot { x, height, angle } from the hero's origin: the leg bends to put the foot there
local skeletons = require "kit.skeletons"

local poses = {}

local SIDES = { near = "right", far = "left" }
local CHAINS = { arm = { "arm", "forearm", "hand" }, leg = { "hip", "leg", "foot" } }
local TURNED = { tilt = "body", head = "head", hair = "hair", cape = "cape", tail = "tail" }

local function by_name(skeleton)
  local bones = {}
  for _, bone in ipairs(skeleton) do bones[bone.name] = bone end
  return bones
end

-- The angle of a triangle between the sides a and b.
local function corner(a, b, opposite)
  return math.deg(math.acos(math.min(1, (a * a + b * b - opposite * opposite) / (2 * a * b))))
end

-- The angles of hip, knee and ankle that put a hero's foot in place, with the knee forward.
local function reach(bones, pose, side, foot)
  local hip, thigh, shin = bones["hip_" .. side], -bones["leg_" .. side].y, -bones["foot_" .. side].y
  local tilt = pose.tilt or 0
  local sin, cos = math.sin(math.rad(tilt)), math.cos(math.rad(tilt))
  local ahead = foot[1] - (pose.x or 0) - (hip.x * cos - hip.y * sin)
  local below = thigh + shin - hip.y + (pose.y or 0) + (hip.x * sin + hip.y * cos) - (foot[2] or 0)
  local distance, direction = math.sqrt(ahead * ahead + below * below), math.deg(math.atan(ahead, below))
  local upper, lower = direction + corner(thigh, distance, shin), direction - corner(shin, distance, thigh)
  return { upper - tilt, lower - upper, (foot[3] or 0) - lower }
end

-- Calls `key(object, track, value...)` for everything that the pose decides.
local function each_key(bones, pose, key)
  local stretch = pose.stretch or 1
  key("Squash", "scale", 1 / math.sqrt(stretch), stretch)
  key("Spin", "rotation", pose.spin or 0)
  key("Spin", "y", (pose.lift or 0) / skeletons.pixelsPerUnit)
  key("bone_body", "position", (pose.x or 0) / skeletons.pixelsPerUnit, (pose.y or 0) / skeletons.pixelsPerUnit)
  for field, name in pairs(TURNED) do
    if bones[name] then key("bone_" .. name, "rotation", pose[field] or 0) end
  end
  for which, side in pairs(SIDES) do
    for limb, chain in pairs(CHAINS) do
      local foot = limb == "leg" and pose[which .. "_foot"]
      local angles = pose[which .. "_" .. limb] or foot and reach(bones, pose, side, foot) or {}
      for i, name in ipairs(chain) do
        if bones[name .. "_" .. side] then key("bone_" .. name .. "_" .. side, "rotation", angles[i] or 0) end
      end
    end
  end
end

--- A copy of `pose` with some changes.
function poses.with(pose, changes)
  local result = {}
  for field, value in pairs(pose) do result[field] = value end
  for field, value in pairs(changes) do result[field] = value end
  return result
end

local function clip(bones, written)
  local result = { seconds = written.seconds, loop = written.loop, bones = {}, events = {} }
  local spacing = 1 / (written.loop and #written or math.max(1, #written - 1))
  for i, pose in ipairs(written) do
    local time = pose.at or (i - 1) * spacing
    each_key(bones, poses.with(written.base or {}, pose), function(name, track, ...)
      result.bones[name] = result.bones[name] or {}
      result.bones[name][track] = result.bones[name][track] or {}
      table.insert(result.bones[name][track], { time, ... })
    end)
  end
  for _, action in ipairs(written.actions or {}) do
    table.insert(result.events, { action[1], "EmitActionEvent", action[2] })
  end
  if written.face then table.insert(result.events, { 0, "SetExpression", written.face }) end
  return result
end

--- `face` names an expression to put on as the clip begins.
function poses.hero(written) return clip(by_name(skeletons.hero), written) end

function poses.pet(written) return clip(by_name(skeletons.pet), written) end

return poses
