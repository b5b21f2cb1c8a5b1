local ui = require "kit.ui"
local profile = require "kit.profile"

return ui.popup "UserCard" {
  order = 130, w = 1080, h = 510,
  view = { userCardPanel = "Card", Icon_Character = "Hero", Icon_Pet = "Pet", Icon_League = "League" },
  ui.title "Text_Username" { look = "blue", literal = true },
  ui.label "Text_Loading" { look = "light", font = 34, fill = 80 },
  ui.column "Card" {
    fill = { 44, 62, 44, 44 }, spacing = 22,
    ui.row {
      h = 294,
      ui.node "Portrait" {
        w = 220,
        ui.icon "Frame" { sprite = "ui/portrait_frame", size = 214, y = 14, ui.icon "Hero" { size = 196, y = 10 } },
        ui.icon "Level" {
          sprite = "ui/badge_level", size = 84, y = -94,
          ui.label "Text_Level" { look = "heading", font = 32, wrap = false, fill = 20 },
        },
      },
      ui.column {
        w = 330, spacing = 14,
        profile.fact { icon = "League", caption = "Text_League" },
        profile.fact { icon = "Pet", caption = "Text_Pet" },
        profile.fact { sprite = "ui/icon_skull", caption = "Text_KDRatio", term = "stats_kdratio", value = "Text_KDRatio_Value" },
      },
      profile.places(410),
    },
    ui.row {
      ui.button "Button_AddFriend" { look = "info", icon = "ui/icon_add_friend", term = "add_friend", w = 300 },
      ui.button "Button_Message" { look = "purple", icon = "ui/icon_chat", term = "send_message", w = 300 },
      ui.button "Button_Challenge" { icon = "ui/icon_challenge", term = "challenge", text = "Challenge", w = 300 },
    },
  },
}
