-- What rivals and the level do to a racer. The victim is the caster of each, so its own tags decide whether it resists.

local MODIFIER_CAT_PAW = "MODIFIER_CAT_PAW"

--- Can neither run, jump nor use anything, but can still be hit.
local HELD = { MODIFIER_FREEZE, MODIFIER_SUPER_SLOWED_DOWN }

--- Lets a projectile drop and lie where it lands.
local DROP = { MOVEMENT_PARABOLA = { Gravity = 1 } }
local LIE_STILL = { MOVEMENT_DISABLE = {} }

-- From geysers and the polar bear.
skill "skill_freeze" {
  Reset = true,
  CancelCondition = { MODIFIER_FREEZE, MODIFIER_FREEZE_IMMUNE },
  OnCast = { lasts(1.8, 0.2), status(HELD, ON_FREEZE, ON_UNFREEZE) },
}

skill "skill_tangled" {
  Reset = true,
  CancelCondition = { MODIFIER_FREEZE, MODIFIER_SHIELD_ALL },
  OnCast = {
    lasts(2.2, 0.2),
    status(HELD, ON_BOLAS_STUN, ON_BOLAS_STUN_DEACTIVATE),
    -- The bolas, around the victim's ankles.
    PROJECTILE = {
      Weapon = WEAPON_BOLAS,
      OnGroundHit = LIE_STILL,
      Move = { status(MODIFIER_DISABLE_PLAYER_COLLISION), MOVEMENT_PARABOLA = DROP.MOVEMENT_PARABOLA },
    },
  },
}

local TRAPPED_SECONDS = 2

skill "skill_trapped" {
  Reset = true,
  CancelCondition = { MODIFIER_FREEZE, MODIFIER_SHIELD_ALL, MODIFIER_CAT_PAW },
  OnCast = { lasts(TRAPPED_SECONDS, 0.15), status(HELD, ON_BOLAS_STUN, ON_BOLAS_STUN_DEACTIVATE) },
}

-- From tear gas.
skill "skill_choking" {
  Reset = true,
  CancelCondition = { MODIFIER_POISON_AURA, MODIFIER_SHIELD_ALL, table.unpack(OUT_OF_REACH) },
  OnCast = { lasts(2.5), speed(0.55), status(MODIFIER_POISON_AURA, ON_POISON_AURA, ON_POISON_AURA_DEACTIVATE) },
}

-- From Izel: the poison disarms, and hardly slows.
skill "skill_poisoned" {
  Reset = true,
  Cooldown = 12,
  CancelCondition = { MODIFIER_POISON_AURA, MODIFIER_SHIELD_ALL },
  OnCast = { lasts(5), speed(0.94), status(MODIFIER_POISON_AURA, ON_POISON_AURA, ON_POISON_AURA_DEACTIVATE) },
}

-- From Cleo.
skill "skill_enchanted" {
  Reset = true,
  Cooldown = 12,
  CancelCondition = MODIFIER_SHIELD_ALL,
  OnCast = { lasts(1.5), speed(0.72), emit(ON_SEDUCED) },
}

-- From the sphinx.
skill "skill_riddled" {
  Reset = true,
  Cooldown = 4,
  CancelCondition = MODIFIER_SHIELD_ALL,
  OnCast = { lasts(2), speed(0.7), emit(ON_SEDUCED), emit(ON_SPHINX_SLOW) },
}
