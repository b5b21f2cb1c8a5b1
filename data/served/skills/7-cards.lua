-- The passive and triggered cards. Some gear brings these too.

passive "skill_be_prepared" (longer_effects(1.15))

passive "skill_resolve" (resolve(burst("skill_resolve_rush", 1.22, 2, ON_RESOLVE)))

passive "skill_dirty_tricks" (displace(4))

passive "skill_pickpocket" (steal_stars(PVP_OVERTAKE, 5))

passive "skill_desecrator" (near_wisps(5, cast(burst("skill_desecrator_rush", 1.2, 2, ON_DESECRATOR))))

passive "skill_phylactery" (revenant("MODIFIER_PHYLACTERY_SPENT", 3, 3600))

passive "skill_berserker" {
  OnCast = { hears("signal_hit_landed", { cast(burst("skill_berserker_rush", 1.18, 3, ON_BERSERKER)) }) },
}

-- The pulled star is picked up like any other once it is near.
passive "skill_magnetism" {
  LocalOnly = true,
  Target = { TARGET_COLLECTABLE_STAR, MODIFIER_OWNER_IS_CASTER },
  SkipTarget = MODIFIER_DEAD,
  OnCast = { emit(ON_MAGNETISM), AOE = { Radius = 5, Offset = CHEST } },
  OnTarget = { ATTRACT = { Force = 36 } },
}

-- Every client would roll a chance for itself, so it is certain and happens once.
passive "skill_wild_empathy" {
  OnCast = {
    PET_SURVIVE = { SurviveChance = 100, OnSurvive = { EMIT = { Type = ON_PET_SURVIVED, KillParent = true } } },
    PET_STEAL_PROTECT = {},
  },
}

-- The bolas and ice blocks look for the tag.
passive "skill_juggernaut" { OnCast = { status(MODIFIER_JUGGERNAUT) } }

local mirror = { status(MODIFIER_REFLECTS_PROJECTILES, ON_MIRROR_SKIN, ON_MIRROR_SKIN_DEACTIVATE) }
for reflection, rebound in pairs(REBOUNDS) do
  local answer = hears(reflection, { CAST = { Skill = rebound, KillParent = true } })
  answer.KillParent = true -- The first throw back shatters the skin.
  table.insert(mirror, answer)
end
passive "skill_mirror_skin" { OnCast = mirror }

-- Coins, for first and for last place. The results screen and the card's text read these two.
skill_golden_fleece_reward = 150
skill_golden_fleece_penalty = 50
passive "skill_golden_fleece" { OnCast = { status(MODIFIER_GOLDEN_FLEECE) } }
