local ui = require "kit.ui"

local function emblem(name, sprite)
  return ui.icon("Emblem_" .. name) { sprite = "ui/icon_" .. sprite, size = 88 }
end

return ui.popup "Request" {
  order = 200, w = 700, pad = { 48, 44, 48, 48 },
  ui.node "Notice" {
    h = 150,
    ui.icon "Frame" {
      sprite = "ui/portrait_frame", size = 144, left = 4,
      emblem("Friend", "add_friend"), emblem("Invite", "challenge"), emblem("Approved", "friends"), emblem("Declined", "flag"),
    },
    ui.label "Text_Username" {
      look = "gold", font = 46, literal = true, wrap = false, align = "left", left = 174, right = 10, top = 14, h = 60,
    },
    ui.label "Text_Title" { font = 30, bold = true, align = "top-left", left = 174, right = 0, top = 80, h = 70 },
  },
  ui.row "Answers" {
    ui.button "Button_Decline" { look = "danger", term = "decline", text = "Decline", w = 260 },
    ui.button "Button_Accept" { term = "accept", text = "Accept", w = 260 },
    ui.button "Button_OK" { term = "button_ok", w = 260 },
  },
}
