local ui = require "kit.ui"
local social = require "kit.social"

local item = FriendInviteTableViewItem { inviteButton = "Button_Invite", onlineStatus = "Text_Presence" }

return social.row("FriendInviteTableViewItem", item, {
  controls = 72,
  social.detail("Text_Presence", { right = 72, bold = true }),
  ui.button "Button_Invite" { round = true, icon = "ui/icon_plus", size = 56, right = 10, y = 2 },
})
