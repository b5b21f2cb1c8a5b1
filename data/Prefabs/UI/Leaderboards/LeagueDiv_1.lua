return require("kit.ui").icon "LeagueDiv_1" { sprite = "icons/league/division_1", size = 64 }
