-- Volumes that steer the camera and the tutorial.
local triggers = { items = {} }
local items = triggers.items

-- No jump clears a volume this tall.
local BELOW, TALL = 40, 120
-- The camera rides this far above the road, and evens the road out over this stretch around the racer.
local LIFT, BEHIND, AHEAD = 4, 4, 12
local POINT_SPACING = 4
local USUAL_ZOOM = 1.1

local function volume(site, name, x, parts)
  site:add("Triggers", object(name) { position = { x, -BELOW }, tag = "Triggers", parts })
end

local function evened_height(site, x)
  local sum = 0
  for offset = -BEHIND, AHEAD do
    sum = sum + site:ground(x + offset)
  end
  return sum / (BEHIND + AHEAD + 1)
end

--- One path over the whole segment. Of the design it reads zoom, which holds in the middle, and camera_from.
function triggers.camera_path(site, design)
  local from, to = design.camera_from or site.profile[1][1], site.profile[#site.profile][1]
  local middle = (from + to) / 2
  local points = {}
  local function add(x)
    local blend = math.min(1, (x - from) / 16, (to - x) / 12)
    local zoom = USUAL_ZOOM + ((design.zoom or USUAL_ZOOM) - USUAL_ZOOM) * blend
    if design.camera_from and x == from then zoom = 1 end
    local lift = LIFT + (zoom - 1) * 5
    table.insert(points, { position = { x - middle, evened_height(site, x) + lift + BELOW }, zoomMult = zoom })
  end
  -- The first stretch is long, since it starts from wherever the camera happens to be.
  add(from)
  for x = from + 3 * POINT_SPACING, to - 1, POINT_SPACING do
    add(x)
  end
  add(to)
  volume(site, "CameraPath", middle, {
    BoxCollider { isTrigger = true },
    CameraTrigger { type = "LEVEL_CAMERA", width = to - from, height = TALL, points = points },
  })
end

--- The camera starts to follow whoever passes x, or with `false` stays behind.
function items.follow(x, follows)
  return function(site)
    volume(site, "CameraSwitch", x, {
      BoxCollider { isTrigger = true },
      CameraTrigger { type = "LEVEL_CAMERA", height = TALL, AttachOnContact = follows, DetachOnContact = not follows },
    })
  end
end

--- Emits the action event when the player passes x.
function items.action(x, event)
  return function(site)
    volume(site, event, x, { BoxCollider { isTrigger = true }, ActionTrigger { type = "ACTION", height = TALL, Method = event } })
  end
end

--- Holds the player at x with a speech. With `event`, that is emitted first and the game closes the dialog, not a tap.
function items.dialog(x, term, event)
  return function(site)
    volume(site, term, x, {
      BoxCollider { isTrigger = true, center = { 0, TALL / 2 }, size = { 2, TALL } },
      ActorDialogTrigger {
        type = "ACTOR_DIALOG", DialogID = term, EventID = event, CloseOnTap = event == nil,
        ContinueMessage = event and "tutorial_tap_button" or "tutorial_continue",
      },
    })
  end
end

return triggers
