local ui = require "kit.ui"
local social = require "kit.social"

local CARDS_HEIGHT = 190
local FOOTER = CARDS_HEIGHT + 30

local function world(theme, name)
  return ui.node("Vote_" .. name) {
    w = 196, h = 104, button = true,
    LevelSelectItem { Theme = theme, VoteCount = "Votes", chosenMark = "Chosen" },
    ui.panel "Frame" { look = "row_dark" },
    ui.node "Picture" { fill = { 6, 6, 6, 9 }, clip = true, ui.image { sprite = "worlds/" .. name .. "/vote", fit = "Cover" } },
    ui.image "Chosen" { sprite = "ui/selection", fill = -8, active = false },
    ui.label "World" { term = "world_" .. name, font = 24, look = "heading", align = "left", left = 14, right = 44, bottom = 8, h = 32 },
    ui.badge { label = "Votes", text = "0" },
  }
end

local vote = ui.panel "LevelSelect" {
  look = "dark", w = 230, h = 396,
  LevelSelect {},
  ui.label "Text_LevelSelect" { font = 24, look = "gold", wrap = false, left = 10, right = 10, top = 8, h = 34 },
  ui.column "Worlds" {
    fill = { 0, 46, 0, 10 }, spacing = 10,
    world("JUNGLE", "jungle"), world("EGYPT", "egypt"), world("SNOW", "snow"),
  },
}

local chat = ui.node "Chat" {
  UI_Chat { container = "ChatWindow", input = "ChatInput", scroll = "ChatScroll", chatField = "ChatLog" },
  ui.button "Button_OpenChat" {
    round = true, look = "info", icon = "ui/icon_chat", size = 68, right = 16, top = 14,
    ui.badge { label = "Text_Unread" },
  },
  ui.panel "ChatWindow" {
    w = 520, h = 470, right = 16, top = 20, blocks = true,
    ui.scroll "ChatScroll" { fill = { 36, 44, 34, 104 }, ui.label "ChatLog" { font = 24, align = "top-left", shrink = false } },
    ui.input "ChatInput" { placeholder = "Text_Chat_Placeholder", left = 36, right = 36, bottom = 40 },
    ui.close "Button_CloseChat" { right = -8, top = -10, size = 58 },
  },
}

local DRAWER = 400

local function slide(id, x)
  return TweenAnimation { kind = "AnchoredMove", id = id, from = { DRAWER - x, 66 }, to = { x, 66 }, seconds = 0.3, autoPlay = false }
end

local invites = ui.panel "InviteFriends" {
  w = DRAWER, h = 400, right = 0, y = 66, pivot = { 1, 0.5 }, blocks = true,
  UI_InviteFriends {},
  slide("show", 0), slide("hide", DRAWER),
  ui.label "Text_InviteFriends" { bold = true, font = 28, wrap = false, left = 40, right = 40, top = 34, h = 40 },
  social.list("InviteList", FriendInviteTableView {}, "ui/icon_friends", { fill = { 32, 80, 32, 38 } }),
  ui.button "Button_Refresh" { round = true, look = "info", icon = "ui/icon_refresh", size = 56, right = -10, bottom = -6 },
  ui.button "Button_Hide" { look = "info", icon = "ui/icon_friends", w = 72, h = 64, left = -72, top = 16 },
}

return ui.screen "Lobby" {
  view = { skillsRollPanel = "CardPanel", m_fadePanel = "FadePanel", userPanel = "Seats" },
  ui.backdrop {
    color = "#2b1a12", behindWorld = true,
    -- Its ground line lies under the pedestals.
    ui.image "Scenery" { sprite = "icons/backgrounds/jungle_background", fit = "Cover", pivot = { 0.5, 0.23 }, fill = { 0, 0, 0, 170 } },
    ui.image "Shade" { color = "#0d2a2a38" },
    ui.panel "Footer" { look = "wood", left = -60, right = -60, bottom = -50, h = FOOTER + 50 },
    ui.row "Stage" {
      left = 0, right = 0, bottom = FOOTER + 4, h = 396, spacing = 14,
      vote,
      ui.row "Seats" { w = 1000, spacing = 8, align = "bottom" },
    },
  },
  ui.image "FadePanel" { color = "#0d081ab0", ui.spinner { size = 110 } },
  ui.panel "Status" {
    look = "plank", w = 760, h = 68, top = 14,
    ui.label "Text_LobbyStatus" { look = "heading", font = 30, wrap = false, fill = { 28, 4, 28, 10 } },
  },
  ui.label "Text_Host" { font = 22, literal = true, wrap = false, w = 500, h = 30, top = 84 },
  ui.label "Text_Server" { font = 18, w = 140, h = 26, left = 96, top = 34 },
  ui.button "Button_Close" { round = true, look = "danger", icon = "ui/icon_back", size = 68, left = 16, top = 14 },
  ui.node "CardPanel" { left = 10, right = 10, bottom = 6, h = CARDS_HEIGHT, include "Prefabs/UI/Cards/SkillRoll" },
  ui.button "Button_StartRace" { label = "Text_Start", icon = "ui/icon_flag", w = 260, h = 76, top = 112 },
  invites,
  chat,
}
