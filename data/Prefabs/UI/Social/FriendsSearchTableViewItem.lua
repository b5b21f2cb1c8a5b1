local ui = require "kit.ui"
local social = require "kit.social"

return social.row("FriendsSearchTableViewItem", FriendSearchItemView { addFriendButton = "Button_AddFriend" }, {
  controls = 250, oneLine = true,
  ui.icon "Listed" { sprite = "ui/icon_check", size = 44, right = 30, y = 2 },
  ui.button "Button_AddFriend" { icon = "ui/icon_add_friend", term = "add_friend", w = 224, h = 58, right = 12, y = 2 },
})
