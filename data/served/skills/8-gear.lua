-- The skills that only gear brings.

--- Stops one hit of those weapons in each race.
local function ward(weapons, raised, spent)
  return {
    OnCast = {
      SHIELD = { ProtectAgainst = weapons, OnCast = { emit(raised) }, OnDeactivate = { emit(spent) } },
    },
  }
end

passive "skill_obstacle_ward" (ward(WEAPON_OBSTACLE, ON_OBSTACLE_WARD, ON_OBSTACLE_WARD_DEACTIVATE))
passive "skill_divine_ward" (ward(WEAPON_ULTIMATE, ON_ULTIMATE_WARD, ON_ULTIMATE_WARD_DEACTIVATE))
passive "skill_arrow_ward" (ward(WEAPON_ARROW, ON_ARROW_WARD, ON_ARROW_WARD_DEACTIVATE))
passive "skill_glaive_ward" (ward(WEAPON_GLAIVE, ON_GLAIVE_WARD, ON_GLAIVE_WARD_DEACTIVATE))
passive "skill_blast_ward" (
  ward({ WEAPON_PRESSURE_MINE, WEAPON_TIME_BOMB }, ON_PRESSURE_MINE_WARD, ON_PRESSURE_MINE_WARD_DEACTIVATE))

passive "skill_warm_blood" {
  OnCast = { status(MODIFIER_FREEZE_IMMUNE), hears("skill_freeze", { emit(ON_FREEZE_IMMUNE) }) },
}

passive "skill_cat_paw" {
  OnCast = { status(MODIFIER_CAT_PAW), hears("skill_trapped", { emit(ON_CAT_PAW_PROTECT) }) },
}

passive "skill_sure_footed" { OnCast = { status(MODIFIER_SURE_FOOTED) } }

burst("skill_quick_start", 1.25, 2.5, ON_USE_SPEED_BOOST)

passive "skill_tailwind" { OnCast = { speed(1.025) } }

-- Only a racer's first DODGE counts, so these two must stay on the same slot.
passive "skill_high_jump" {
  OnCast = {
    DODGE = { ProtectAgainst = WEAPON_OBSTACLE, ProtectChance = 30, Breakable = false, OnProtect = { JUMP = {} } },
  },
}

passive "skill_salamander_boots" {
  OnCast = {
    DODGE = { ProtectAgainst = WEAPON_FIRE, Breakable = false, OnProtect = { announce(ON_SALAMANDER_BOOTS_PROTECT) } },
  },
}

local horse_thief = steal_pets(35)
table.insert(horse_thief.OnCast, emit(ON_HORSE_THIEF))
passive "skill_horse_thief" (horse_thief)

passive "skill_dual_wield" {
  OnCast = {
    emit(ON_DUAL_WIELD),
    twin_throw "skill_glaive", twin_throw "skill_bolas", twin_throw "skill_time_bomb", twin_throw "skill_tear_gas",
  },
}
