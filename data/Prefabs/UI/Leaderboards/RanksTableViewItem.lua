local ui = require "kit.ui"

return ui.panel "RanksTableViewItem" {
  look = "row", w = 620, h = 62, button = true,
  LeaderboardsRankView {
    place = "Place", level = "Level", username = "Username", xp = "Points", isYou = "You", profileButton = ".",
    backgroundImage = ".", leagueIconContainer = "LeagueIcon", leaguePlaceContainer = "LeaguePlace",
  },
  ui.node "LeagueIcon" { left = 12, size = 52, y = 2 },
  ui.node "LeaguePlace" {
    left = 12, size = 52, y = 2,
    ui.label "Place" { look = "heading", font = 32, wrap = false },
  },
  ui.icon "LevelBadge" {
    sprite = "ui/badge_level", left = 74, size = 46, y = 2,
    ui.label "Level" { look = "light", font = 20, wrap = false, fill = 7 },
  },
  ui.label "Username" { bold = true, literal = true, align = "left", wrap = false, fill = { 132, 4, 236, 8 } },
  ui.image "You" {
    sprite = "ui/badge", right = 164, size = { 66, 34 }, y = 2,
    ui.label { term = "leaderboard_you", look = "light", font = 18, wrap = false, fill = { 6, 0 } },
  },
  ui.label "Points" { bold = true, align = "right", wrap = false, right = 62, w = 96, top = 4, bottom = 8 },
  ui.icon { sprite = "ui/icon_league_points", right = 16, size = 40, y = 2 },
}
