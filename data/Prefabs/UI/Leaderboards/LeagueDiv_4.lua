return require("kit.ui").icon "LeagueDiv_4" { sprite = "icons/league/division_4", size = 64 }
