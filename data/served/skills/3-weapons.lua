-- What orbs and active cards give.

local HIT_LANDED = signal "signal_hit_landed"

--- The skills whose projectile a mirror skin throws back, and the skill that it answers each with.
local REBOUNDS = {}

--- A weapon that flies, in up to three forms: `throw` as it is used, `twin` as the second of a pair, and `rebound` as it
--- comes back off a mirror skin. Each is a flight, and `define(flight)` gives the skill for one.
local function thrown(id, flights, define)
  local throw = define(flights.throw)
  table.insert(throw.OnCast, signal(id .. "_thrown"))
  skill(id)(throw)

  if flights.twin then
    local twin = define(flights.twin)
    twin.Cooldown = 0.1 -- Two reasons to throw a twin still make a pair.
    skill(id .. "_twin")(twin)
  end

  if flights.rebound then
    skill(id .. "_rebound")(define(flights.rebound))
    for _, form in ipairs { id, flights.twin and id .. "_twin" } do
      -- Every client casts the reflection by itself. As a mere signal, it leaves the throw to the mirror's own client.
      signal(form .. "_reflection")
      REBOUNDS[form .. "_reflection"] = id .. "_rebound"
    end
  end
end

local function arc(forward, upward, gravity, spin)
  return { MOVEMENT_PARABOLA = { Velocity = { forward, upward }, Gravity = gravity, AngularVelocity = { 0, 0, spin } } }
end

--- Such a projectile hits nothing, and no projectile hits such a racer.
local INTANGIBLE = status(MODIFIER_DISABLE_COLLISION)

-- Cuts through everyone in its line. Jump over it.
thrown("skill_glaive", {
  throw = arc(38, 4, 0.14, 22),
  twin = arc(36, 11, 0.25, 22),
  rebound = arc(-14, 3, 0.1, 22),
}, function(flight)
  return {
    DeactivateOnEmpty = true,
    Target = TARGET_ENEMY,
    OnTarget = { kill(WEAPON_GLAIVE), HIT_LANDED },
    OnCast = {
      PROJECTILE = {
        Weapon = WEAPON_GLAIVE, Life = 2.2, OffsetX = 1, Move = flight,
        OnCast = { emit_for_projectile(ON_USE_WEAPON_GLAIVE) },
        OnPlayerHit = { emit(ON_WEAPON_GLAIVE_PLAYER_HIT) },
        OnObstacleHit = { emit(ON_WEAPON_GLAIVE_SPIKE_HIT) },
        OnGroundHit = { emit(ON_WEAPON_GLAIVE_GROUND_HIT), INTANGIBLE, MOVEMENT_DISABLE = {} },
        OnDeactivate = { emit_for_projectile(ON_WEAPON_GLAIVE_DEACTIVATE) },
      },
    },
  }
end)

-- Cannot be outrun or jumped; it takes a shield, a ward or a pet.
thrown("skill_homing_arrow", {
  throw = { HOMING = { Speed = 33 } },
  rebound = { HOMING = { Speed = 20, Reverse = true } },
}, function(flight)
  return {
    DeactivateOnEmpty = true,
    Target = TARGET_ENEMY,
    OnTarget = { kill(WEAPON_ARROW), HIT_LANDED },
    OnCast = {
      PROJECTILE = {
        Weapon = WEAPON_ARROW, Life = 5, Move = flight, DestroyOnPlayerHit = true,
        OnCast = { emit_for_projectile(ON_USE_WEAPON_ARROW) },
        OnDeactivate = { emit_for_projectile(ON_WEAPON_ARROW_DEACTIVATE) },
      },
    },
  }
end)

local BOLAS_FLIGHTS = { throw = arc(36, 6, 0.2, 16), twin = arc(34, 13, 0.32, 16), rebound = arc(-14, 4, 0.14, 16) }

thrown("skill_bolas", BOLAS_FLIGHTS, function(flight)
  local is_first_throw = flight ~= BOLAS_FLIGHTS.rebound
  return {
    DeactivateOnEmpty = true,
    Target = TARGET_ENEMY,
    OnTarget = { inflict "skill_tangled", HIT_LANDED },
    ExcludeTarget = MODIFIER_JUGGERNAUT,
    OnTargetExcluded = is_first_throw and { emit(ON_JUGGERNAUT_HIT_WITH_BOLAS), inflict "skill_bolas_shrugged_off" },
    OnCast = {
      PROJECTILE = {
        Weapon = WEAPON_BOLAS, Life = 2, OffsetX = 1, Move = flight, DestroyOnPlayerHit = true,
        OnCast = { emit_for_projectile(ON_USE_WEAPON_BOLAS) },
        OnGroundHit = { INTANGIBLE, MOVEMENT_DISABLE = {} },
      },
    },
  }
end)

skill "skill_bolas_shrugged_off" {
  DeactivateOnEmpty = true,
  OnCast = { emit(ON_BOLAS_EVADE), emit(ON_JUGGERNAUT_DEFLECT_BOLAS), cast "skill_bolas_rebound" },
}

-- Goes off about ten units ahead of its thrower. A double jump clears the blast.
thrown("skill_time_bomb", {
  throw = arc(31, 13, 0.55, 6),
  twin = arc(36, 17, 0.55, 6),
}, function(flight)
  return {
    DeactivateOnEmpty = true,
    Target = TARGET_ENEMY,
    OnTarget = { kill(WEAPON_TIME_BOMB), HIT_LANDED },
    OnCast = {
      PROJECTILE = {
        Weapon = WEAPON_TIME_BOMB, Life = 1.15, Move = flight, TargetOnPlayerHit = false,
        OnCast = { emit_for_projectile(ON_USE_WEAPON_TIME_BOMB) },
        OnGroundHit = LIE_STILL,
        OnExpire = { emit(WEAPON_TIME_BOMB_EXPLOSION), AOE = { Radius = 5.5 } },
      },
    },
  }
end)

-- Bursts where it lands, and the cloud stays for the rest of its life.
thrown("skill_tear_gas", {
  throw = arc(36, 12, 0.5, 9),
  twin = arc(38, 17, 0.5, 9),
}, function(flight)
  return {
    DeactivateOnEmpty = true,
    Target = TARGET_ENEMY,
    OnTarget = { inflict "skill_choking" },
    OnCast = {
      PROJECTILE = {
        Weapon = WEAPON_TEAR_GAS_GRENADE, Life = 4, Move = flight, TargetOnPlayerHit = false,
        OnCast = { emit_for_projectile(ON_USE_WEAPON_TEAR_GAS) },
        OnGroundHit = { emit(WEAPON_TEAR_GAS_EXPLOSION), INTANGIBLE, MOVEMENT_DISABLE = {}, AOE = { Radius = 5 } },
      },
    },
  }
end)

--- A weapon that waits on the track. It is laid by a second skill, which carries the exact spot to the other clients.
local function laid(id, on_target, projectile)
  skill(id) { DeactivateOnEmpty = true, OnCast = { CAST = { Skill = id .. "_laid", PositionTag = CURRENT_CASTER } } }

  projectile.Life, projectile.Move, projectile.OnGroundHit = 25, DROP, LIE_STILL
  skill(id .. "_laid") {
    DeactivateOnEmpty = true,
    Target = TARGET_ENEMY,
    OnTarget = { on_target, HIT_LANDED },
    OnCast = { PROJECTILE = projectile },
  }
end

laid("skill_pressure_mine", kill(WEAPON_PRESSURE_MINE), {
  Weapon = WEAPON_PRESSURE_MINE,
  DestroyOnPlayerHit = true,
  OnCast = { emit_for_projectile(ON_USE_WEAPON_PRESSURE_MINE) },
  OnPlayerHit = { emit(WEAPON_TIME_BOMB_EXPLOSION) },
})

laid("skill_hunting_trap", inflict "skill_trapped", {
  Weapon = "WEAPON_{SETTING}_TRAP",
  OnCast = { emit_for_projectile(ON_USE_WEAPON_PRESSURE_MINE) },
  -- The event snaps the jaws shut.
  OnPlayerHit = { lasts(TRAPPED_SECONDS), INTANGIBLE, emit(ON_USE_WEAPON_HUNTING_TRAP) },
})

skill "skill_ultimate_hammer" {
  Expire = 1,
  Target = TARGET_ENEMY,
  ExcludeTarget = OUT_OF_REACH,
  OnCast = { emit(ON_USE_WEAPON_ULTIMATE), CAST_MAGIC = {}, AOE = { Radius = 400, OneShot = true } },
  OnTarget = { kill(WEAPON_ULTIMATE), HIT_LANDED },
}

skill "skill_shield" {
  Reset = true,
  Expire = 8,
  OnCast = {
    SHIELD = {
      ProtectAgainst = WEAPON_ALL,
      KillParent = true,
      OnCast = { emit(ON_USE_WEAPON_SHIELD) },
      OnProtect = { emit(ON_WEAPON_SHIELD_HIT) },
      OnDeactivate = { emit(ON_WEAPON_SHIELD_DEACTIVATE) },
    },
  },
}

burst("skill_hiking_boots", 1.5, 2.5, ON_USE_SPEED_BOOST)

skill "skill_whistle" {
  Expire = 0.5,
  Target = TARGET_CASTER,
  OnCast = { emit(ON_USE_WHISTLE), AOE = { Radius = 1, Offset = CHEST, OneShot = true } },
  OnTarget = { GIVE_STARS = { NumStars = 55 } }, -- A whole bar.
}

--- Unseen, and weapons pass straight through. Obstacles do not.
local function vanish(id, seconds, factor, cooldown)
  skill(id) {
    Reset = true,
    Expire = seconds,
    Cooldown = cooldown,
    OnCast = { INTANGIBLE, speed(factor), INVISIBILITY = {} },
  }
  return id
end

vanish("skill_invisibility", 6, 1.1)
