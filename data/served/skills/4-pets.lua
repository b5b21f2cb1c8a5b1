-- A ride is faster than running, and the pet takes one hit for its rider. Over a ride, each pet's speed and trick
-- together are worth about three seconds.

local RIDE_SECONDS = 10

--- `definition.OnCast` holds the pet's trick.
local function pet(id, factor, definition)
  definition.Reset, definition.CastLimit, definition.Expire = true, 1, RIDE_SECONDS
  definition.SkipTarget = OUT_OF_THE_RACE
  table.insert(definition.OnCast, 1, { Behaviour = PET, Type = id })
  table.insert(definition.OnCast, 2, speed(factor))
  skill("skill_pet_" .. id)(definition)
end

pet(PET_WOLF, 1.3, {
  OnCast = { hears("signal_speed_pad", { cast(burst("skill_wolf_dash", 1.15, 2)) }) },
})

pet(PET_TIGER, 1.28, {
  OnCast = { emit(ON_TIGER_ROAR), AOE = { Radius = 10, Offset = CHEST } },
  Target = { TARGET_ENEMY, MODIFIER_MOUNTED },
  ExcludeTarget = OUT_OF_REACH,
  OnTarget = { announce(ON_TIGER_ROAR), PET_UNMOUNT = {} },
})

-- Obstacles are far apart, so the pounce is all that it needs.
pet(PET_BLACK_PANTHER, 1.01, {
  OnCast = { emit(ON_PANTHER_TELEPORT), TELEPORT = { MinDistance = 3 } },
})

pet(PET_POLAR_BEAR, 1.26, {
  OnCast = { status(MODIFIER_FREEZE_IMMUNE), PVP_COLLIDE = {} },
  Target = TARGET_ENEMY,
  ExcludeTarget = { MODIFIER_SHIELD_ALL, table.unpack(OUT_OF_REACH) },
  OnTarget = { inflict "skill_freeze" },
})

pet(PET_SPHINX, 1.22, {
  OnCast = { AOE = { Radius = 8, Offset = { 9, 1.4 } } },
  Target = { TARGET_ENEMY, TARGET_SINGLE },
  ExcludeTarget = OUT_OF_REACH,
  OnTarget = { announce(ON_SPHINX_FIND_TARGET), inflict "skill_riddled" },
})

pet(PET_TRICERATOPS, 1.23, {
  OnCast = { PVP_COLLIDE = {} },
  Target = TARGET_ENEMY,
  ExcludeTarget = OUT_OF_REACH,
  OnTarget = { announce(ON_TRICERATOPS_PLAYER_HIT, CURRENT_TARGET), kill "WEAPON_TRICERATOPS", HIT_LANDED },
})
