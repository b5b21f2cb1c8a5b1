-- A hero's clips on the track.
local poses = require "kit.poses"
local pet = include "Animations/pet/clips"

local clips = {}

-- One side's way through a stride, from the heel's touch: the foot relative to its hip, and the arm.
local FOOT = {
  { 50, 2, 18 }, { 4, 0, 0 }, { -50, 8, -38 }, { -82, 48, -88 },
  { -66, 74, -112 }, { -14, 58, -70 }, { 44, 54, -15 }, { 72, 30, 20 },
}
local ARM = { { -62, 62 }, { -28, 70 }, { 24, 72 }, { 54, 62 }, { 48, 64 }, { 14, 72 }, { -36, 70 }, { -76, 52 } }
-- The body through one step: touch, sink, push, fly. Head, hair and cape follow it late.
local STEP = {
  { y = -11, tilt = -15, head = 10, hair = -34, cape = -20 },
  { y = -21, tilt = -18, head = 10, hair = -26, cape = -17, stretch = 0.97 },
  { y = -8, tilt = -17, head = 7, hair = -14, cape = -6, stretch = 1.02 },
  { y = 6, tilt = -14, head = 7, hair = -22, cape = -10, stretch = 1.02 },
}

local function stride(key)
  local near, far = key, (key + 3) % 8 + 1
  return poses.with(STEP[(key - 1) % 4 + 1], {
    near_foot = { FOOT[near][1] - 12, FOOT[near][2], FOOT[near][3] },
    far_foot = { FOOT[far][1] + 10, FOOT[far][2], FOOT[far][3] },
    near_arm = ARM[near],
    far_arm = ARM[far],
  })
end

clips.run = poses.hero {
  seconds = 0.44, loop = true, actions = { { 0, "HAND_CLOSE_BOTH" }, { 0.04, "STEP" }, { 0.54, "STEP" } },
  stride(1), stride(2), stride(3), stride(4), stride(5), stride(6), stride(7), stride(8),
}

local LEAP = {
  tilt = -6, head = 10, hair = 6, cape = 4, near_arm = { -72, 40 }, far_arm = { 112, 42 },
  near_leg = { -20, -44, -34 }, far_leg = { 88, -100, -6 },
}
clips.jump = poses.hero {
  seconds = 0.42, base = LEAP, actions = { { 0, "JUMP" }, { 0, "HAND_CLOSE_BOTH" } },
  { at = 0, stretch = 1.16, near_leg = { -10, -6, -50 }, far_leg = { 40, -54, -24 }, hair = 14 },
  { at = 0.2, stretch = 1.2, near_leg = { -12, -10, -52 }, far_leg = { 72, -92, -16 }, hair = 16, cape = 10 },
  { at = 0.6, stretch = 1.04 },
  { at = 1, tilt = -10, head = 6, hair = -18, cape = -10, far_arm = { 98, 50 }, near_leg = { -10, -76, -24 } },
}

local TUCK = {
  y = 26, tilt = -20, head = -14, hair = -30, cape = -16, near_arm = { 34, 72 }, far_arm = { 40, 60 },
  near_leg = { 128, -132, -10 }, far_leg = { 112, -128, -10 },
}
clips.flip = poses.hero {
  seconds = 0.46, actions = { { 0, "JUMP" }, { 0, "HAND_CLOSE_BOTH" }, { 0.8, "HAND_OPEN_BOTH" } },
  poses.with(LEAP, { at = 0, spin = -8, stretch = 1.1 }),
  poses.with(TUCK, { at = 0.2, spin = -85, stretch = 0.92 }),
  poses.with(TUCK, { at = 0.62, spin = -275, stretch = 0.92 }),
  poses.with(LEAP, { at = 1, spin = -360, near_arm = { -100, 20 }, far_leg = { 56, -64 }, hair = -30 }),
}

clips.fall = poses.hero {
  seconds = 0.36, loop = true, actions = { { 0, "HAND_OPEN_BOTH" } },
  base = { stretch = 1.05, tilt = -3, head = -7 },
  { near_arm = { -122, -14, -10 }, far_arm = { 104, 26, 12 }, near_leg = { 8, -52, -14 }, far_leg = { 46, -52, -8 },
    hair = -66, cape = -32 },
  { near_arm = { -106, -24, -18 }, far_arm = { 120, 16, 4 }, near_leg = { 20, -50, -20 }, far_leg = { 32, -52, -14 },
    hair = -52, cape = -24 },
}

-- It ends on the run's first pose, since a racer never stands still.
clips.land = poses.hero {
  seconds = 0.17, actions = { { 0, "LAND" }, { 0.4, "HAND_CLOSE_BOTH" } },
  base = { near_foot = { -26 }, far_foot = { 34 }, near_arm = { -58, 44 }, far_arm = { 62, 40 } },
  { at = 0, y = -24, stretch = 0.9, tilt = -12, hair = -40, cape = -20 },
  { at = 0.35, y = -42, stretch = 0.8, tilt = -22, head = 4, hair = 8, cape = 8 },
  poses.with(stride(1), { at = 1 }),
}

local FLUNG = { near_arm = { -110, -20 }, far_arm = { 110, 30 }, near_leg = { -24, -40 }, far_leg = { 56, -30 } }
local FLAT = { near_arm = { -16, 24 }, far_arm = { 40, -60 }, near_leg = { -6, -6 }, far_leg = { 24, -56 }, hair = 30 }
clips.die = poses.hero {
  seconds = 0.95, face = "DEAD", actions = { { 0, "HAND_OPEN_BOTH" }, { 0.62, "LAND" } },
  poses.with(FLUNG, { at = 0, spin = 10, head = 16, stretch = 0.9 }),
  poses.with(FLUNG, { at = 0.12, spin = 70, lift = 80, head = -14, hair = 30, stretch = 1.06 }),
  poses.with(FLUNG, { at = 0.34, spin = 240, lift = 150, hair = -50, near_leg = { 40, -70 }, far_leg = { -10, -50 } }),
  poses.with(FLUNG, { at = 0.62, spin = 444, lift = -124, stretch = 0.84, near_leg = { 50, -20 } }),
  poses.with(FLAT, { at = 0.76, spin = 456, lift = -98, near_leg = { 44, -30 }, far_leg = { 66, -30 }, head = -12 }),
  poses.with(FLAT, { at = 0.9, spin = 444, lift = -138, stretch = 0.96 }),
  poses.with(FLAT, { at = 1, spin = 444, lift = -136, head = -4 }),
}

clips.revive = poses.hero {
  seconds = 0.15, face = "IDLE",
  poses.with(stride(2), { stretch = 0.8 }), poses.with(stride(1), { stretch = 1.08 }), stride(1),
}

-- The rider's clips begin with the pet's and last as long, which keeps the two in time.
local SEATED = {
  tilt = -12, head = 8, hair = -28, cape = -14, near_arm = { 34, 50 }, far_arm = { 52, 40 },
  near_leg = { 62, -74, 14 }, far_leg = { 50, -70, 14 },
}
local RISEN = { y = 10, tilt = -9, head = 4, hair = -16, cape = -6 }
local SETTLING = { y = 4, tilt = -10, head = 8, hair = -36, cape = -20, near_arm = { 38, 54 } }
local SUNK = { y = -8, tilt = -16, head = 10, near_arm = { 36, 58 } }
local RISING = { y = -4, tilt = -15, head = 7, hair = -12, cape = -4 }

clips.mount = poses.hero {
  seconds = pet.run.seconds, base = SEATED, actions = { { 0, "MOUNT_PET" }, { 0, "HAND_CLOSE_BOTH" } },
  { y = 56, tilt = 2, near_arm = { -116, -20 }, hair = -10 },
  { y = 36, tilt = 0, near_arm = { -100, -10 }, hair = -54, cape = -24 },
  poses.with(SUNK, { y = -14 }), RISING, RISEN,
}
clips.ride = poses.hero { seconds = pet.run.seconds, loop = true, base = SEATED, RISEN, SETTLING, SUNK, RISING }
clips.ride_land = poses.hero { seconds = pet.land.seconds, base = SEATED, { y = -18, tilt = -22, hair = 6 }, RISEN }
clips.ride_jump = poses.hero {
  seconds = 0.7, base = SEATED,
  { x = 2, y = 2, tilt = -16, hair = 6, cape = 4 },
  { y = 12, tilt = -4, near_arm = { -96, -30 }, hair = -24 },
  { y = 18, tilt = 4, head = -4, near_arm = { -124, -26 }, hair = -56, cape = -26 },
}

return clips
