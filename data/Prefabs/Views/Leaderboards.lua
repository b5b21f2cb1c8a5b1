local ui = require "kit.ui"

local ladder, rowIcons = {}, {}
for n = 1, 8 do
  local league = "league_title" .. n
  local crest = "icons/league/icon_" .. league
  rowIcons[n] = ui.icon(league .. "Icon") { sprite = crest, size = 52 }
  ladder[n] = ui.node(league) {
    ui.image "Selected" { sprite = "ui/selection", fill = -2 },
    ui.icon "Icon" { sprite = crest, size = 66, top = 4 },
    ui.icon "Disabled" { sprite = "icons/league/icon_league_locked", size = 60, top = 7, alpha = 0.7 },
    ui.label { term = league, font = 18, wrap = false, bottom = 5, h = 22 },
  }
end

local standing = ui.node "Standing" {
  left = 40, w = 440, top = 56, bottom = 42,
  ui.node "Emblem" {
    size = 170, top = 0,
    ui.image "Rays" {
      sprite = "ui/sunburst", color = "#ffd83d50", size = 300,
      TweenAnimation { kind = "Rotate", from = 0, to = -360, seconds = 30, ease = "Linear", loops = -1 },
    },
    ui.icon "Crest" { size = 170 },
    ui.node "Division" { size = 64, right = -14, bottom = -2 },
  },
  ui.label "Text_LeagueName" { look = "gold", font = 44, wrap = false, top = 170, h = 56 },
  ui.panel "Points" {
    look = "pill", left = 0, w = 216, top = 238, h = 52,
    ui.label "Text_LeaguePoints" { font = 28, wrap = false, fill = { 14, 0 } },
  },
  ui.panel "Rank" {
    look = "pill", right = 0, w = 216, top = 238, h = 52,
    ui.label "PlaceLabel" { font = 22, wrap = false, align = "left", fill = { 20, 0, 78, 0 } },
    ui.label "Text_Place" { look = "gold", font = 32, wrap = false, right = 12, w = 66 },
  },
  ui.panel {
    look = "inset_dark", bottom = 0, h = 228,
    ui.grid "Ladder" { cell = { 100, 98 }, columns = 4, spacing = 5, ladder },
  },
}

local function tab(name, term, icon, left, color)
  return ui.image("Button_" .. name) {
    sprite = "ui/tab_selected", color = color, button = true, left = left, w = 210, top = 0, h = 53,
    ui.icon { sprite = icon, size = 36, left = 20, y = -2 },
    ui.label { term = term, look = "heading", font = 26, wrap = false, fill = { 58, 6, 16, 0 } },
  }
end

local board = ui.node "Board" {
  left = 500, right = 40, top = 56, bottom = 42,
  ui.node "Tabs" {
    top = 0, h = 53,
    tab("Friends", "friends_header_friends", "ui/icon_friends", 216, "#cccccc"),
    tab("Top10", "top_10", "ui/icon_leaderboard", 14),
  },
  ui.panel "Ranks" {
    look = "inset_dark", fill = { 0, 50, 0, 0 },
    RanksTableView { grid = "Content", scrollView = "List", statusText = "Status", sectionTitle = "SectionTitle" },
    ui.label "SectionTitle" { look = "gold", font = 26, align = "right", wrap = false, right = 12, w = 190, top = -44, h = 40 },
    ui.scroll "List" { fill = { 8, 10, 6, 10 }, spacing = 4 },
    ui.label "Status" {},
  },
}

return ui.screen "Leaderboards" {
  view = { m_leagueProgressionPanel = "Ladder", m_leagueDivIconBg = "Division", leagueIcons = rowIcons },
  ui.backdrop { sprite = "icons/backgrounds/snow_background", color = "#a9b4c9" },
  ui.panel "Hall" {
    look = "wood", size = { 1190, 640 }, y = -16,
    standing,
    board,
    ui.title { term = "home_leagues", look = "blue" },
    ui.button "Button_Social" { round = true, look = "info", icon = "ui/icon_leaderboard", size = 68, left = -18, top = -18 },
    ui.close { right = -18, top = -18 },
  },
}
