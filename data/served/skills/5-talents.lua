-- The talents that heroes share with cards and gear. Each gives a whole passive; the hero's is the stronger one.

local function longer_effects(factor)
  return {
    OnCast = {
      { Behaviour = MULTIPLIER, Type = MULTIPLIER_EXPIRE, Multiplier = factor },
      -- Slow pads would last longer too.
      { Behaviour = MULTIPLIER, Type = MULTIPLIER_SLOW_DURATION, Multiplier = 1 / factor },
    },
  }
end

local function resolve(burst_id) return { OnCast = { ON_REVIVE = { Skill = burst_id } } } end

--- Does something to each wisp that comes within `reach`.
local function near_wisps(reach, effect)
  return {
    Target = { TARGET_ENEMY, MODIFIER_REVIVING },
    SkipTarget = OUT_OF_THE_RACE,
    OnCast = { AOE = { Radius = reach, Offset = CHEST } },
    OnTarget = { effect },
  }
end

local function displace(reach) return near_wisps(reach, { Behaviour = CHANGE_RESPAWN_POINT }) end

--- Does something to each rival that the racer meets: PVP_COLLIDE, PVP_OVERTAKE or PVP_OVERTAKEN.
local function on_meeting(meeting, effect, rival_tag)
  return {
    Target = { TARGET_ENEMY, rival_tag },
    ExcludeTarget = OUT_OF_REACH,
    SkipTarget = OUT_OF_THE_RACE,
    OnCast = { { Behaviour = meeting } },
    OnTarget = { effect },
  }
end

local function steal_stars(meeting, count, cooldown)
  return on_meeting(meeting, { Behaviour = STEAL_STARS, NumStars = count, GiveToThief = true, Cooldown = cooldown })
end

local function steal_pets(cooldown)
  local theft = { Behaviour = PET_STEAL, Cooldown = cooldown, CancelCondition = MODIFIER_MOUNTED }
  return on_meeting(PVP_COLLIDE, theft, MODIFIER_MOUNTED)
end

--- Turns a killing hit into a spell as a ghost. Every client decides this by itself, so there is no chance in it, and
--- a tag marks the rest until the next time.
local function revenant(resting_tag, ghost_seconds, rest_seconds)
  local cheat_death = status(resting_tag)
  cheat_death.CancelCondition = { resting_tag, MODIFIER_GHOST }
  cheat_death.OnCast = { lasts(rest_seconds), GHOST = { Expire = ghost_seconds } }
  return { OnCast = { ON = { Event = EVENT_DAMAGE_TAKEN, Call = { cheat_death } } } }
end

local function twin_throw(id) return hears(id .. "_thrown", { cast(id .. "_twin") }) end
