-- The gear catalogue. An item's id names its icon in art/icons/gear and its terms, <id>_title and <id>_info.
-- `tier` is the level from which it can be worn; until then, each missing level costs a diamond. Common gear is all
-- tier 1, so that a new player can wear whatever the first pack holds.

local SELL_PRICE = { COMMON = 40, RARE = 150, LEGENDARY = 500 }

local function slot(slotType, items)
  for _, item in ipairs(items) do
    item.slot = slotType
    item.sellPrice = SELL_PRICE[item.rarety]
    Gear(item)
  end
end

slot("Head", {
  { id = "gear_pith_helmet", rarety = "COMMON", tier = 1, skill = "skill_obstacle_ward" },
  { id = "gear_bandana", rarety = "COMMON", tier = 1, skill = "skill_resolve" },
  { id = "gear_goggles", rarety = "COMMON", tier = 1, skill = "skill_be_prepared" },
  { id = "gear_feather_crown", rarety = "RARE", tier = 4, skill = "skill_wild_empathy" },
  { id = "gear_horned_helm", rarety = "LEGENDARY", tier = 12, skill = "skill_berserker" },
  { id = "gear_sun_crown", rarety = "LEGENDARY", tier = 9, skill = "skill_divine_ward" },
})

slot("Body", {
  { id = "gear_tactical_jacket", rarety = "COMMON", tier = 1, skill = "skill_arrow_ward" },
  { id = "gear_leather_vest", rarety = "COMMON", tier = 1, skill = "skill_glaive_ward" },
  { id = "gear_fur_mantle", rarety = "COMMON", tier = 1, skill = "skill_warm_blood" },
  { id = "gear_thief_cloak", rarety = "RARE", tier = 5, skill = "skill_pickpocket" },
  { id = "gear_blast_plate", rarety = "RARE", tier = 3, skill = "skill_blast_ward" },
  { id = "gear_mirror_mail", rarety = "LEGENDARY", tier = 11, skill = "skill_mirror_skin" },
})

slot("Feet", {
  { id = "gear_sandals", rarety = "COMMON", tier = 1, skill = "skill_quick_start" },
  { id = "gear_trail_boots", rarety = "COMMON", tier = 1, skill = "skill_sure_footed" },
  { id = "gear_spring_boots", rarety = "RARE", tier = 4, skill = "skill_high_jump" },
  { id = "gear_salamander_boots", rarety = "RARE", tier = 5, skill = "skill_salamander_boots" },
  { id = "gear_iron_greaves", rarety = "RARE", tier = 6, skill = "skill_juggernaut" },
  { id = "gear_winged_boots", rarety = "LEGENDARY", tier = 15, skill = "skill_tailwind", dropWeight = 50 },
})

slot("Trinket", {
  { id = "gear_lodestone", rarety = "COMMON", tier = 1, skill = "skill_magnetism" },
  { id = "gear_loaded_dice", rarety = "COMMON", tier = 1, skill = "skill_dirty_tricks" },
  { id = "gear_cat_paw", rarety = "RARE", tier = 3, skill = "skill_cat_paw" },
  { id = "gear_lasso", rarety = "RARE", tier = 7, skill = "skill_horse_thief" },
  { id = "gear_twin_daggers", rarety = "LEGENDARY", tier = 13, skill = "skill_dual_wield", dropWeight = 50 },
  { id = "gear_ankh", rarety = "LEGENDARY", tier = 10, skill = "skill_phylactery" },
})
