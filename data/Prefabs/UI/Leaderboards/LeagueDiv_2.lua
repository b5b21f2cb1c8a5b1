return require("kit.ui").icon "LeagueDiv_2" { sprite = "icons/league/division_2", size = 64 }
