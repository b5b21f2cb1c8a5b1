return require("kit.hud").reward("Reward_diamonds", "ui/icon_diamond", "diamonds")
