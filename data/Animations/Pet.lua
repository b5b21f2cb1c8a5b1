-- A pet's animator. The rider's states in Hero.lua change on the same conditions.
local clips = include "Animations/pet/clips"

local FALL = { to = "pet_fall", when = "motionVelocity < -4", fade = 0.2 }

return {
  states = {
    pet_idle = { clip = clips.idle, { to = "pet_run", when = "runSpeed > 0.5", fade = 0.05 }, FALL },
    pet_run = { clip = clips.run, FALL, { to = "pet_idle", when = "hittingGround and runSpeed < 0.5" } },
    pet_jump = { clip = clips.jump, { to = "pet_land", when = "hittingGround", after = 0.2, fade = 0.03 }, FALL },
    pet_fall = { clip = clips.fall, { to = "pet_land", when = "hittingGround", fade = 0.03 } },
    pet_land = { clip = clips.land, { to = "pet_run", fade = 0 } },
  },
  any = { { to = "pet_jump", when = "jump", fade = 0.06, restart = true } },
}
