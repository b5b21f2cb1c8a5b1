-- The guide's speech in a new player's first lobby leaves the player's own hero in sight, hat and all.
local start = require "start"

-- How far a hero's hat reaches above the pivot of its head, in world units.
local HAT_ABOVE_HEAD = 1.5

start.to_tutorial()
wait_until(function() return can_tap("SkipButton") end, 10, "the skip button")
tap("SkipButton")
wait_screen("Lobby", 30)
wait_until(function() return visible("ActorDialog") end, 10, "the guide's first words")
wait(1)

local frame = find("ActorDialog/Frame").transform
local canvas_scale = find("ActorDialog/Canvas").transform.scale[1]
local portrait_bottom = frame.worldPosition[2] - frame.sizeDelta[2] / 2 * canvas_scale
local hat_top = find("LocalPlayer/head").transform.worldPosition[2] + HAT_ABOVE_HEAD
assert(portrait_bottom >= hat_top, ("the portrait reaches %.2f below the hero's hat"):format(hat_top - portrait_bottom))
