local ui = require "kit.ui"
local social = require "kit.social"

local item = GameInviteTableViewItem {
  deleteButton = "Button_Delete", approveButton = "Button_Join", approveText = "Text_Join", time = "Text_Time",
  expiredText = "Text_Expired",
}

return social.row("GameInviteTableViewItem", item, {
  controls = 196, level = false,
  social.detail("Text_Time", { right = 196, look = "faint" }),
  ui.button "Button_Join" { term = "game_invite_join", w = 112, h = 56, right = 74, y = 2 },
  ui.label "Text_Expired" { look = "error", bold = true, font = 22, wrap = false, w = 112, h = 56, right = 74, y = 2 },
  ui.button "Button_Delete" { round = true, look = "danger", icon = "ui/icon_close", size = 56, right = 12, y = 2 },
})
