local ui = require "kit.ui"
local social = require "kit.social"

local item = FriendItemView {
  profileButton = "Button_Profile", deleteButton = "Button_Delete", approveButton = "Button_Approve",
  onlineStatus = "Text_Presence",
}

return social.row("FriendsTableViewItem", item, {
  controls = 200,
  social.detail("Text_Presence", { right = 200, bold = true }),
  social.detail("RequestMark", { right = 200, term = "friends_wants_friendship" }),
  ui.row "Controls" {
    right = 12, y = 2, spacing = 6,
    ui.button "Button_Approve" { round = true, icon = "ui/icon_check_white", size = 56 },
    ui.button "Button_Profile" { round = true, look = "info", icon = "ui/icon_profile", size = 56 },
    ui.button "Button_Delete" { round = true, look = "danger", icon = "ui/icon_trash", size = 56 },
  },
})
