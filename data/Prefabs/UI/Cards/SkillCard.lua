return require("kit.cards").small("SkillCard", true)
