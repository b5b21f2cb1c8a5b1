local ui = require "kit.ui"
local social = require "kit.social"

local function heading(name, icon, term, extra)
  return ui.node "Heading" {
    h = 52,
    ui.icon { sprite = icon, size = 46, left = 4 },
    ui.label(name) { term = term, font = 30, bold = true, wrap = false, align = "left", fill = { 60, 0, 60, 0 } },
    extra,
  }
end

return ui.popup "Friends" {
  w = 1160, h = 630,
  ui.title { term = "friends_title" },
  ui.column "FriendsSide" {
    left = 42, w = 570, top = 48, bottom = 44, spacing = 8,
    heading("Text_Friends", "ui/icon_friends", "friends_header_friends",
      ui.button "Button_Refresh" { round = true, look = "info", icon = "ui/icon_refresh", size = 50, right = 4 }),
    social.list("FriendList", FriendsTableView { skipLoadingText = true }, "ui/icon_friends", { grow = 1 }),
    ui.row {
      h = 72, spacing = 10,
      ui.button "Button_AddFriends" { look = "info", icon = "ui/icon_add_friend", term = "friends_add_friend", w = 280, h = 68 },
      ui.button "Button_InviteFacebook" {
        look = "purple", icon = "ui/icon_share", label = "Text_Home_FacebookInvite", term = "home_facebook_invite",
        w = 280, h = 68,
      },
    },
  },
  ui.column "InvitesSide" {
    right = 42, w = 486, top = 48, bottom = 44, spacing = 8,
    heading("Text_GameInvites", "ui/icon_mail", "friends_header_games", false),
    social.list("InviteList", GameInviteTableView {}, "ui/icon_challenge", { grow = 1 }),
    ui.row {
      h = 72,
      ui.button "Button_CreateGame" { icon = "ui/icon_flag", term = "friends_create_game", w = 360, h = 68 },
    },
  },
}
