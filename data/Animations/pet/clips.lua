-- The clips that all pets share.
local poses = require "kit.poses"

local clips = {}

-- A gallop: stretched out in the air, forelegs down, gathered, hind legs down. The far legs lead a little.
local STRETCHED = {
  y = 10, spin = 3, head = 0, tail = 26, near_arm = { 68, -8 }, far_arm = { 52, 6 },
  near_leg = { -62, -20 }, far_leg = { -70, -30 },
}
clips.run = poses.pet {
  seconds = 0.4, loop = true, actions = { { 0.25, "STEP" }, { 0.7, "STEP" } },
  STRETCHED,
  { y = 2, spin = -7, head = 9, tail = 4, near_arm = { 22, -6 }, far_arm = { -8, 4 },
    near_leg = { -18, -62 }, far_leg = { 8, -66 } },
  { y = -8, spin = -2, head = 0, tail = 14, near_arm = { -50, -34 }, far_arm = { -54, -62 },
    near_leg = { 52, -34 }, far_leg = { 56, -14 } },
  { y = -4, spin = 7, head = -8, tail = 34, near_arm = { 22, -96 }, far_arm = { 52, -84 },
    near_leg = { 0, -24 }, far_leg = { -26, -4 } },
}

clips.jump = poses.pet {
  seconds = 0.4, base = STRETCHED, actions = { { 0, "JUMP" } },
  { y = 0, spin = 16, head = -6, tail = 40, near_arm = { 50, -96 }, far_arm = { 66, -90 },
    near_leg = { -40, -8 }, far_leg = { -48, -8 } },
  { y = 6, spin = 15, head = -4, tail = 44, near_arm = { 72, -60 }, far_arm = { 80, -44 } },
  { spin = 4 },
}

clips.fall = poses.pet {
  seconds = 0.4, loop = true, base = { y = 8, spin = -9, head = 10 },
  { tail = -16, near_arm = { 46, -8 }, far_arm = { 34, -2 }, near_leg = { -28, -44 }, far_leg = { -14, -52 } },
  { tail = -4, near_arm = { 36, -2 }, far_arm = { 44, -10 }, near_leg = { -18, -50 }, far_leg = { -24, -44 } },
}

clips.land = poses.pet {
  seconds = 0.16, actions = { { 0, "LAND" } },
  { y = -16, spin = -3, head = -6, tail = 20, near_arm = { -32, 58 }, far_arm = { -26, 54 },
    near_leg = { 38, -58 }, far_leg = { 42, -58 } },
  STRETCHED,
}

clips.idle = poses.pet {
  seconds = 1.2, loop = true,
  base = { near_arm = { -6, 6 }, far_arm = { 8, -8 }, near_leg = { -12, 12 }, far_leg = { 10, -10 } },
  { head = 2, tail = -8 },
  { y = -1, head = 3, tail = 10, stretch = 0.995 },
  { y = -2, head = -1, tail = -8, stretch = 0.985 },
  { y = -1, head = -2, tail = 10, stretch = 0.995 },
}

return clips
