return require("kit.hud").reward("Reward_XP", "ui/icon_xp")
