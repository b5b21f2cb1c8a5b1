-- At the top of every double jump the hero stays clear of the star bar, and the ground under it stays in view, also
-- on a speed pad's boost.
local start, race = require "start", require "race"

local camera, view, me, body

local function y_of(object) return object.transform.worldPosition[2] end

--- How far the hero's body centre lies below the top edge, and the ground it left above the bottom edge.
local function margins(ground)
  local top, bottom = y_of(camera) + view.orthographicSize, y_of(camera) - view.orthographicSize
  return top - body.Center.worldPosition[2], ground - bottom
end

start.to_home()
start.as_veteran()
tap("Shop/Button_OfflinePractice")
race.await_start()
camera = components("LevelCamera")[1].object
view = components("Camera", camera)[1]
me = find("LocalPlayer")
body = components("Character", me)[1]

-- The camera eases into the race's pace over its first seconds.
wait(4)
local jumps, boosted, deadline = 0, 0, now() + 200
while seen("LOCAL_PLAYER_REACHED_PLATFORM") == 0 and now() < deadline do
  local ground = y_of(me)
  wait(0.3)
  -- Only from level ground, so that what it left is what lies under the top of the jump.
  if math.abs(y_of(me) - ground) < 0.01 then
    local boosts = seen("ON_TOP_SPEED_REACHED")
    race.double_jump()
    local rise, closest_top, least_ground = 0, math.huge, math.huge
    for _ = 1, 16 do
      wait(0.05)
      local top, bottom = margins(ground)
      rise = math.max(rise, y_of(me) - ground)
      closest_top, least_ground = math.min(closest_top, top), math.min(least_ground, bottom)
    end
    wait(0.5)
    if rise > 11 then
      jumps = jumps + 1
      if boosts > 0 then boosted = boosted + 1 end
      assert(closest_top > 3.95, ("jump %d came within %.2f of the top edge"):format(jumps, closest_top))
      -- Where it lands as high as it took off, the ground under it is taken to be that high throughout.
      local level = math.abs(y_of(me) - ground) < 0.01
      assert(not level or least_ground > 0, ("jump %d lost the ground by %.2f"):format(jumps, -least_ground))
    end
  end
end
assert(jumps >= 5 and boosted >= 1, ("%d double jumps from level ground, %d after a boost"):format(jumps, boosted))
