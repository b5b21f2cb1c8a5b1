-- A hero's animator. Screens play states by name and set no parameter, so nothing here leaves a state merely because
-- every parameter is false or zero.
local racing = include "Animations/hero/racing"
local standing = include "Animations/hero/standing"

local MOUNT = { to = "character_mount", when = "mounted", fade = 0.08 }
local FALL = { to = "character_fall", when = "motionVelocity < -4", fade = 0.18 }
local LAND = { to = "character_land", when = "hittingGround", fade = 0.03 }
local BACK_HOME = { to = "character_home_idle_1", fade = 0.3 }

local function in_saddle(clip, ...)
  return {
    clip = clip,
    { to = "character_run", when = "not mounted and hittingGround" },
    { to = "character_fall", when = "not mounted and runSpeed > 0.5" },
    ...
  }
end
local RIDE_LEAP = { to = "character_mounted_jump", when = "jump" }
local RIDE_DROP = { to = "character_mounted_jump", when = "motionVelocity < -4" }

return {
  states = {
    character_idle = { clip = standing.idle, MOUNT, { to = "character_run", when = "runSpeed > 0.5" }, FALL },
    character_run = {
      clip = racing.run, MOUNT, FALL, { to = "character_idle", when = "hittingGround and runSpeed < 0.5", fade = 0.15 },
    },
    character_jump = {
      clip = racing.jump, MOUNT, { to = "character_land", when = "hittingGround", after = 0.2, fade = 0.03 }, FALL,
    },
    character_double_jump = {
      clip = racing.flip, MOUNT, { to = "character_land", when = "land", fade = 0.06 },
      { to = "character_fall", fade = 0.25 },
    },
    character_fall = { clip = racing.fall, MOUNT, LAND },
    character_land = { clip = racing.land, MOUNT, { to = "character_run", when = "not land", after = 1, fade = 0 } },
    character_die = { clip = racing.die, { to = "character_revive", when = "not dead and runSpeed > 0.5", fade = 0 } },
    character_revive = { clip = racing.revive, { to = "character_run", fade = 0 } },

    character_mount = in_saddle(racing.mount, RIDE_LEAP, { to = "character_mounted", fade = 0 }),
    character_mounted = in_saddle(racing.ride, RIDE_LEAP, RIDE_DROP),
    character_mounted_jump = in_saddle(racing.ride_jump, {
      to = "character_mounted_land", when = "hittingGround", after = 0.12, fade = 0.04,
    }),
    character_mounted_land = in_saddle(racing.ride_land, RIDE_LEAP, { to = "character_mounted", fade = 0 }),

    character_finish1 = { clip = standing.first },
    character_finish2 = { clip = standing.second },
    character_finish3 = { clip = standing.third },
    character_finish4 = { clip = standing.last },
    character_home_idle_1 = { clip = standing.home_idle },
    character_home_idle_2 = { clip = standing.wave, BACK_HOME },
    buy_success = { clip = standing.chosen, BACK_HOME },
  },
  any = {
    { to = "character_die", when = "dead", fade = 0.04 },
    { to = "character_double_jump", when = "double_jump and not mounted", fade = 0.04 },
    { to = "character_jump", when = "jump and not mounted", fade = 0.05 },
  },
}
