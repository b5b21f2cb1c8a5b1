-- A hero's clips at the start line, on the podium and on the screens.
local poses = require "kit.poses"

local clips = {}

local STAND = {
  y = -2, near_foot = { -34 }, far_foot = { 32 }, near_arm = { -20, 30 }, far_arm = { 18, 26 },
}
local AKIMBO = poses.with(STAND, { tilt = 2, near_arm = { -56, 92, 14 }, far_arm = { 56, -92, -14 } })
local CROUCH = poses.with(STAND, {
  y = -34, tilt = -12, head = -2, stretch = 0.92, hair = 6, cape = 6, near_arm = { -36, 84 }, far_arm = { 30, 84 },
})
local CHEER = poses.with(STAND, { tilt = 4, head = 8, near_arm = { -108, -28 }, far_arm = { 100, 32 } })
local CHEER_ALOFT = poses.with(CHEER, {
  lift = 84, y = 0, hair = -24, cape = -14, near_leg = { -12, -84, -20 }, far_leg = { 58, -96, -14 },
})

-- Springy and ready to go.
clips.idle = poses.hero {
  seconds = 0.9, loop = true, actions = { { 0, "HAND_CLOSE_BOTH" } },
  base = { near_foot = { -38 }, far_foot = { 36 } },
  { y = -8, tilt = -4, head = 4, near_arm = { -28, 78 }, far_arm = { 26, 70 }, hair = 2, cape = 1 },
  { y = -13, tilt = -5, head = 5, near_arm = { -31, 84 }, far_arm = { 24, 78 }, hair = -4, cape = -3 },
  { y = -18, tilt = -7, head = 4, near_arm = { -30, 80 }, far_arm = { 24, 74 }, hair = -2, cape = -1, stretch = 0.99 },
  { y = -13, tilt = -6, head = 3, near_arm = { -27, 73 }, far_arm = { 27, 66 }, hair = 4, cape = 2 },
}

-- Slow breaths, one fist on the hip.
clips.home_idle = poses.hero {
  seconds = 2.6, loop = true, base = AKIMBO, actions = { { 0, "HAND_CLOSE_BOTH" } },
  { y = -4, tilt = 0.5, head = -1, far_arm = { 20, 24, 6 }, hair = 3, cape = 2, stretch = 0.995 },
  { x = 2, y = -2.5, head = -1.5, far_arm = { 22, 24, 2 }, hair = 1 },
  { x = 3, y = -1.5, tilt = 3, head = 1.5, near_arm = { -60, 94, 14 }, far_arm = { 24, 32, 8 }, hair = -5, cape = -3,
    stretch = 1.012 },
  { x = 1, y = -2.5, head = 2.5, far_arm = { 21, 31, 12 }, hair = -2, cape = -1 },
}

local WAVE_OUT = { x = -4, tilt = 5, head = 5, far_arm = { 96, 12, -8 }, hair = -5 }
local WAVE_IN = { x = -4, y = -4, tilt = 4, head = 7, far_arm = { 100, 50, 16 }, hair = 3 }
clips.wave = poses.hero {
  seconds = 2, base = AKIMBO, actions = { { 0, "HAND_CLOSE_BOTH" }, { 0.08, "HAND_OPEN_LEFT" } },
  { y = -12, tilt = -2, head = -3, far_arm = { 24, 60 } },
  WAVE_IN, WAVE_OUT, WAVE_IN, WAVE_OUT, WAVE_IN, WAVE_OUT, WAVE_IN,
  { head = 2, far_arm = { 60, 40 } },
  { y = -4, far_arm = { 20, 24, 6 } },
}

-- A leap with a somersault, for a hero who has just been chosen.
clips.chosen = poses.hero {
  seconds = 1.5, actions = { { 0, "HAND_CLOSE_BOTH" }, { 0.14, "JUMP" }, { 0.55, "LAND" }, { 0.62, "HAND_OPEN_BOTH" } },
  poses.with(STAND, { at = 0 }),
  poses.with(CROUCH, { at = 0.11 }),
  poses.with(CHEER, { at = 0.19, lift = 46, y = 0, stretch = 1.12, spin = 12, hair = 12 }),
  poses.with(CROUCH, { at = 0.34, lift = 110, y = 10, spin = 180, near_leg = { 120, -130 }, far_leg = { 108, -126 } }),
  poses.with(CHEER, { at = 0.5, lift = 30, y = 0, spin = 352, hair = -44, cape = -20 }),
  poses.with(CROUCH, { at = 0.57, spin = 360, stretch = 0.86 }),
  poses.with(CHEER, { at = 0.7, spin = 360, stretch = 1.05 }),
  poses.with(CHEER, { at = 0.8, spin = 360, y = -9, head = 5 }),
  poses.with(CHEER, { at = 1, spin = 360 }),
}

-- The winner jumps for joy.
clips.first = poses.hero {
  seconds = 0.85, loop = true, actions = { { 0, "HAND_CLOSE_BOTH" }, { 0.25, "HAND_OPEN_BOTH" } },
  poses.with(CROUCH, { at = 0, near_arm = { -70, -50 }, far_arm = { 62, 70 } }),
  poses.with(CHEER, { at = 0.17, y = 0, stretch = 1.1, hair = 12, cape = 6 }),
  poses.with(CHEER_ALOFT, { at = 0.46 }),
  poses.with(CHEER, { at = 0.78, y = 0, stretch = 1.04, hair = -40, cape = -20 }),
}

-- The second pumps a fist.
clips.second = poses.hero {
  seconds = 1.1, loop = true, base = AKIMBO, actions = { { 0, "HAND_CLOSE_BOTH" } },
  { at = 0, y = -16, tilt = -3, head = -2, far_arm = { 46, 100 }, hair = -6, stretch = 0.97 },
  { at = 0.16, x = -3, y = -3, tilt = 7, head = 5, far_arm = { 112, 22 }, hair = 6, cape = 4, stretch = 1.04 },
  { at = 0.34, y = -13, tilt = 1, far_arm = { 62, 84 }, hair = -6 },
  { at = 0.5, x = -3, y = -3, tilt = 7, head = 6, far_arm = { 114, 20 }, hair = 6, cape = 4, stretch = 1.04 },
  { at = 0.76, x = -3, tilt = 6, head = 4, far_arm = { 108, 26 } },
}

-- The third shrugs: it could have been worse.
local SHRUG = { y = -3, tilt = 3, head = 10, near_arm = { -44, -76, 26 }, far_arm = { 44, 72, -26 }, stretch = 1.02 }
local EASY = { y = -5, head = -3, near_arm = { -24, -36, 10 }, far_arm = { 26, 38, -10 }, hair = 4 }
clips.third = poses.hero {
  seconds = 2, loop = true, base = STAND, actions = { { 0, "HAND_OPEN_BOTH" } },
  poses.with(EASY, { at = 0 }),
  poses.with(SHRUG, { at = 0.16, hair = -8 }),
  poses.with(SHRUG, { at = 0.52, head = 7 }),
  poses.with(EASY, { at = 0.72, y = -7 }),
}

-- The last stamps and shakes a fist.
clips.last = poses.hero {
  seconds = 0.7, loop = true, actions = { { 0, "HAND_CLOSE_BOTH" } },
  base = poses.with(STAND, { near_arm = { -38, 20, -20 } }),
  { at = 0, y = -12, tilt = -8, head = -3, far_arm = { 70, 76 } },
  { at = 0.34, x = -8, y = -4, tilt = 3, head = 4, far_foot = { 44, 44, 14 }, far_arm = { 84, 50 }, hair = 6 },
  { at = 0.48, y = -20, tilt = -12, head = -7, far_foot = { 34 }, far_arm = { 62, 88 }, hair = -16, cape = -10,
    stretch = 0.95 },
  { at = 0.72, y = -13, tilt = -9, head = -2, far_arm = { 84, 52 }, hair = 4 },
}

return clips
