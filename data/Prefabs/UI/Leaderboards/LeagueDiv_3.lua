return require("kit.ui").icon "LeagueDiv_3" { sprite = "icons/league/division_3", size = 64 }
