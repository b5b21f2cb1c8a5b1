local ui = require "kit.ui"
local social = require "kit.social"

return ui.popup "FriendsSearch" {
  order = 110, w = 820, h = 610, spacing = 12, pad = { 42, 58, 42, 44 },
  view = FriendsSearch { usernameInput = "NameInput" },
  ui.title "Text_AddFriends" { term = "friends_header_addfriends", look = "blue" },
  ui.row {
    h = 64, spacing = 12,
    ui.input "NameInput" { placeholder = "Text_UsernameLabel", term = "username_change_label", limit = 40, w = 504, h = 60 },
    ui.button "Button_SearchFriends" { icon = "ui/icon_search", label = "Text_Search", term = "search", h = 64 },
  },
  social.list("Results", FriendsSearchTableView {}, "ui/icon_search", { grow = 1 }),
  ui.button "Button_Facebook" {
    look = "purple", icon = "icons/social/icon_service_facebook", label = "Text_AddFacebookFriends",
    term = "friends_add_facebook", w = 440, h = 60,
  },
}
