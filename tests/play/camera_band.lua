-- At the top of a double jump, plain or on a speed boost, the hero's head stays clear of the star bar and of the
-- race's banners: the camera keeps the hero's feet 4 units below the top edge, and the HUD keeps out of what that
-- leaves to the head, in a wide window and in a square one.
local start, race = require "start", require "race"

local WINDOWS = { { 1280, 720 }, { 800, 600 } }
local TOP_HUD = { "Race/StarBar", "Race/NotificationTopSpeed", "Race/NotificationScreenCenter" }

local camera, view, me, height, showing

local function position(object) return object.transform.worldPosition end

--- The box of the hero's body on screen, from 0 to 1 from the top left, for a window of that aspect.
local function hero_box(aspect, radius)
  local eye, size = position(camera), view.orthographicSize
  local feet = position(me)
  local function x(world) return (world - eye[1]) / (2 * size * aspect) + 0.5 end
  local function y(world) return 0.5 - (world - eye[2]) / (2 * size) end
  return { left = x(feet[1] - radius), right = x(feet[1] + radius), top = y(feet[2] + height), bottom = y(feet[2]) }
end

--- Toasts fade in and out, and stay switched on in between.
showing = function(object)
  if object == nil or not object.active then return false end
  local group = components("CanvasGroup", object)[1]
  return group == nil or group.alpha > 0.05
end

--- The parts of the top HUD that show now.
local function hud_boxes()
  local boxes = {}
  for _, path in ipairs(TOP_HUD) do
    local object = find(path)
    if object and showing(object) and object.childCount > 0 then
      local ok, box = pcall(bounds, path)
      if ok then boxes[path] = box end
    end
  end
  return boxes
end

--- How far the head is below the lowest edge of each part of the top HUD that it passes under; negative is under it.
local function clearances(aspect, radius)
  local head, found = hero_box(aspect, radius), {}
  for path, box in pairs(hud_boxes()) do
    if box.left < head.right and head.left < box.right then found[path] = head.top - box.bottom end
  end
  return found
end

start.to_home()
-- A practice race needs no server, so the level stays this game's own, and the race keeps the track these jumps were
-- measured on.
game("User.Current.analytics.games_played = 10; User.Current.level = 2; User.Current.xp = 100")
tap("Shop/Button_OfflinePractice")
race.await_start()
camera = components("LevelCamera")[1].object
view = components("Camera", camera)[1]
me = find("LocalPlayer")
local capsule = components("CapsuleController", me)[1]
height = capsule.height

-- The camera eases into the race's pace over its first seconds.
wait(4)
local jumps, boosted, window, deadline = { 0, 0 }, 0, 1, now() + 200
while seen("LOCAL_PLAYER_FINISHED") == 0 and now() < deadline do
  local w, h = WINDOWS[window][1], WINDOWS[window][2]
  resize(w, h)
  -- The hero's own boosts, a weapon's or its pet's, bring it to its top speed.
  for _, button in ipairs { "Button_Weapon", "Button_Pet" } do
    if can_tap(button) then tap(button) end
  end
  local ground = position(me)[2]
  wait(0.3)
  if math.abs(position(me)[2] - ground) < 0.01 then
    local on_boost = showing(find("Race/NotificationTopSpeed"))
    race.double_jump()
    local rise, worst, worst_path = 0, math.huge, nil
    for _ = 1, 16 do
      wait(0.05)
      local up = position(me)[2] - ground
      for path, gap in pairs(clearances(w / h, capsule.radius)) do
        if gap < worst then worst, worst_path = gap, path end
      end
      if up > rise and seen("LOCAL_PLAYER_FINISHED") == 0 then
        rise = up
        race.shot(("top_%dx%d_%s"):format(w, h, on_boost and "boosted" or "plain"))
      end
    end
    wait(0.5)
    -- Past the finish line the camera frames the podium and follows nobody.
    if rise > 11 and seen("LOCAL_PLAYER_FINISHED") == 0 then
      jumps[window] = jumps[window] + 1
      if on_boost then boosted = boosted + 1 end
      assert(worst >= 0, ("in %dx%d, jump %d took the head %.3f of the screen under %s"):format(
        w, h, jumps[window], -worst, tostring(worst_path)))
      window = window % #WINDOWS + 1
    end
  end
end
assert(jumps[1] >= 3 and jumps[2] >= 3 and boosted >= 1,
  ("%d and %d double jumps from level ground, %d on a boost"):format(jumps[1], jumps[2], boosted))
