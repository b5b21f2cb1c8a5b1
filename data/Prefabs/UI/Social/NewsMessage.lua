-- The news screen shows its items at 0.6 of this size.
local ui = require "kit.ui"

return ui.image "NewsMessage" {
  sprite = "ui/row", detailScale = 1.6, h = 320,
  LayoutElement { preferredHeight = 320 },
  NewsMessageView {
    author = "Text_Author", title = "Text_Headline", message = "Text_Body", created = "Text_Date", avatar = "Avatar",
  },
  ui.icon "Avatar" { sprite = "ui/icon_news", size = 112, left = 36, top = 26 },
  ui.label "Text_Headline" {
    look = "ink", bold = true, font = 52, wrap = false, align = "left", left = 170, right = 290, top = 26, h = 68,
  },
  ui.label "Text_Author" { look = "faint", font = 33, wrap = false, align = "left", left = 170, right = 290, top = 94, h = 44 },
  ui.label "Text_Date" { look = "faint", bold = true, font = 34, wrap = false, align = "right", right = 44, top = 38, w = 240, h = 48 },
  ui.divider { left = 36, right = 36, top = 150, h = 16 },
  ui.label "Text_Body" { look = "ink", font = 39, shrink = false, align = "top-left", left = 44, right = 44, top = 180 },
}
