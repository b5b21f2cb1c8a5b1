-- What every racer can do with the level: pick things up and run over pads.

local function pick_up(id, selector)
  skill(id) {
    LocalOnly = true,
    Target = { selector, MODIFIER_OWNER_IS_CASTER },
    SkipTarget = MODIFIER_DEAD,
    OnCast = { AOE = { Radius = 1.4, Offset = CHEST } },
    OnTarget = { COLLECT = { Resource = selector, Multiplier = 1 } },
  }
end

pick_up("skill_collect_star", TARGET_COLLECTABLE_STAR)
pick_up("skill_collect_orb", TARGET_COLLECTABLE_ORB)

local MODIFIER_SURE_FOOTED = "MODIFIER_SURE_FOOTED"

--- Each pad puts its own time in place of this, but only on the racer's own client. The others wait to hear of the end.
local LONGER_THAN_ANY_PAD = 20

skill "skill_speed_pad" {
  Reset = true,
  DeactivateOnEmpty = true,
  OnCreate = { SPEED = { Multiplier = 1.5, Expire = LONGER_THAN_ANY_PAD, OnCast = { TRAIL = {} } } },
  OnCast = { emit(ON_SPEED_PAD), signal "signal_speed_pad" },
}

skill "skill_slow_pad" {
  Reset = true,
  DeactivateOnEmpty = true,
  CancelCondition = MODIFIER_SURE_FOOTED,
  OnCreate = { SPEED = { Multiplier = 0.6, Expire = LONGER_THAN_ANY_PAD } },
  OnCast = { emit(ON_SLOW_PAD) },
}
