return require("kit.hud").reward("Reward_coins", "ui/icon_coin", "coins")
