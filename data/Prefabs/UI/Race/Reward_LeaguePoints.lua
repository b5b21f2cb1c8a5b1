return require("kit.hud").reward("Reward_LeaguePoints", "ui/icon_league_points")
