-- Each hero's own skill, cast at the start of the race. In an ordinary race each is worth a second or two.

passive "skill_dutch" (steal_pets(10))

passive "skill_farah" {
  OnCast = { twin_throw "skill_glaive", twin_throw "skill_bolas", ON_REVIVE = { Skill = "skill_hunting_trap" } },
}

passive "skill_mike" (longer_effects(1.25))

passive "skill_ari" (steal_stars(PVP_COLLIDE, 6, 5))

passive "skill_izel" (on_meeting(PVP_COLLIDE, inflict "skill_poisoned"))

passive "skill_irsa" (on_meeting(PVP_OVERTAKE, cast(vanish("skill_irsa_cloak", 4, 1.08, 14))))

passive "skill_cleo" (on_meeting(PVP_OVERTAKEN, inflict "skill_enchanted"))

passive "skill_cro" {
  Target = { TARGET_ENEMY, MODIFIER_MOUNTED },
  ExcludeTarget = OUT_OF_REACH,
  SkipTarget = OUT_OF_THE_RACE,
  OnCast = { AOE = { Radius = 6, Offset = CHEST } },
  OnTarget = { PET_UNMOUNT = { Cooldown = 12, OnCast = { announce(ON_SKILL_CRO_CAST) } } },
}

passive "skill_imhotep" (revenant("MODIFIER_IMHOTEP_RESTING", 2.5, 45))

passive "skill_bryn" (displace(7))

passive "skill_ragnar" (resolve(burst("skill_ragnar_rush", 1.3, 2.2, ON_RESOLVE)))

passive "skill_anubis" (near_wisps(7, cast(burst("skill_anubis_rush", 1.25, 2, ON_DESECRATOR))))
