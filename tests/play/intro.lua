-- The cut scene ends in the tutorial, whether it is watched or skipped in the middle of a line.
local start = require "start"

local function open()
  class("ViewManager").TransitionTo("IntroScene")
  wait_screen("IntroScene")
  wait_screen("ActorDialog", 10)
  wait(2.5)
end

start.to_home()
open()
key("Escape")
tap_at(0.5, 0.6)
wait(3)
assert(visible("IntroScene") and seen("MOUNT_PET") == 0, "the ship waits for the second line")
tap_at(0.5, 0.6)
wait_screen("Tutorial", 10)
assert(seen("MOUNT_PET") == 1)

wait_until(function() return can_tap("SkipButton") end, 10, "the tutorial's skip button")
tap("SkipButton")
start.clear_home()
open()
tap("ActorDialog/SkipButton")
wait_screen("Tutorial", 2)
assert(seen("MOUNT_PET") == 1)
