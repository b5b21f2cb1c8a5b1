-- The skill cards. A card "card_x" gives its holder the skill "skill_x" for one race, and takes that skill's name, text
-- and icon. Booster packs need at least one card of each rarity.

local ACTIVE, PASSIVE, TRIGGERED = 0, 1, 2
local NORMAL, RARE, LEGENDARY = 0, 1, 2

local function cards(cardType, rarity, names)
  for _, name in ipairs(names) do
    SkillCard { CardID = "card_" .. name, SkillID = "skill_" .. name, CardType = cardType, Rarety = rarity }
  end
end

cards(ACTIVE, NORMAL, { "glaive", "bolas", "hunting_trap", "pressure_mine", "shield", "hiking_boots" })
cards(ACTIVE, RARE, { "homing_arrow", "time_bomb", "tear_gas", "whistle", "invisibility" })
cards(ACTIVE, LEGENDARY, { "ultimate_hammer" })

cards(PASSIVE, NORMAL, { "be_prepared", "magnetism" })
cards(PASSIVE, RARE, { "wild_empathy", "juggernaut" })
cards(PASSIVE, LEGENDARY, { "mirror_skin", "golden_fleece" })

cards(TRIGGERED, NORMAL, { "resolve", "dirty_tricks" })
cards(TRIGGERED, RARE, { "pickpocket", "desecrator" })
cards(TRIGGERED, LEGENDARY, { "berserker", "phylactery" })
