local ui = require "kit.ui"

return ui.image "ChatMessage" {
  h = 80,
  LayoutElement { preferredHeight = 80 },
  ChatMessageView { author = "Text_Author", message = "Text_Message", avatar = "Avatar" },
  -- The portrait is placed by code, in a frame three times as large as it shows.
  ui.node "Portrait" {
    size = 200, left = 8, top = 2, pivot = { 0, 1 }, scale = 0.33,
    ui.icon "Avatar" { anchor = { 0, 1 } },
  },
  ui.label "Text_Author" {
    look = "gold", font = 18, literal = true, wrap = false, align = "left", left = 84, right = 20, top = 8, h = 24,
  },
  ui.label "Text_Message" {
    font = 23, literal = true, shrink = false, align = "top-left", left = 84, right = 20, top = 33,
  },
}
