local ui = require "kit.ui"

local WIDE = 300

local function link(name, label, term, icon, marker)
  return ui.button(name) {
    look = "plain", w = WIDE, icon = icon, label = label, term = term, font = 26,
    marker and ui.badge(marker) { active = false } or false,
  }
end

return ui.popup "UserSettings" {
  w = 1040, spacing = 14,
  view = { buttonsGridLayout = "Rows" },
  ui.title "Text_Header" { term = "settings_header" },
  ui.button "Button_HiddenHeader" { look = "none", event = "NONE", top = -34, w = 360, h = 70 },

  ui.panel "Player" {
    look = "inset", h = 88,
    ui.icon { sprite = "ui/icon_profile", size = 56, left = 18 },
    ui.label "Text_Username_Label" {
      term = "username_change_label", look = "faint", font = 20, align = "left", left = 90, w = 320, top = 10, h = 26,
    },
    ui.label "Text_Username" {
      font = 32, bold = true, literal = true, wrap = false, align = "left", left = 90, w = 340, bottom = 10, h = 42,
    },
    ui.node "AccountLinked" {
      right = 226, w = 280, h = 44,
      UI_AccountLinked { text = "Text_Service", icon = "ServiceIcon" },
      ui.label "Text_Service" { font = 20, align = "right", fill = { 0, 0, 52, 0 } },
      ui.icon "ServiceIcon" { size = 44, right = 0 },
    },
    ui.button "Button_ChangeUserName" {
      icon = "ui/icon_edit", label = "Text_Change", term = "settings_change", w = 196, h = 62, right = 14,
    },
  },

  ui.row {
    spacing = 42, align = "top",
    ui.grid "Rows" { cell = { WIDE, 72 }, columns = 2, spacing = { 10, 8 }, w = 2 * WIDE + 10 },
    ui.column {
      w = WIDE, spacing = 8,
      link("Button_Achievements", "Text_Achievements", "settings_achievements_label", "ui/icon_trophy", "NewEvent"),
      link("Button_UserProfile", "Text_Statistics", "settings_statistics_label", "ui/icon_stats"),
      link("Button_Feedback", "Text_Feedback", "settings_support_label", "ui/icon_chat", "Notification"),
    },
  },

  ui.divider {},
  ui.row {
    ui.button "LanguageButton" {
      look = "plain", label = false, w = 260, h = 64,
      ui.node "Mask" { left = 18, y = 3, size = { 54, 38 }, ui.icon "Flag" { size = { 54, 38 } } },
      ui.label "Text_Language" { term = "settings_language_label", look = "heading", font = 26, fill = { 78, 6, 16, 12 } },
    },
    ui.button "Button_Facebook" {
      look = "info", w = 320, h = 64, icon = "icons/social/icon_service_facebook",
      label = "Text_Home_FacebookConnect", term = "home_facebook_connect",
    },
    ui.button "PromoButton" {
      look = "buy", w = 260, h = 64, icon = "ui/icon_promo", label = "PromoLabel", term = "promo_code_title", text = "Promo Code",
    },
  },
  ui.node "Footer" {
    h = 28,
    ui.label "Text_Version" { look = "faint", font = 20, align = "left", left = 6, w = 300 },
    ui.label "Text_Report" { term = "settings_report", color = "#1f6fb5", font = 20, w = 240 },
    ui.button "Button_Report" { look = "none", w = 240, h = 40 },
    ui.label "Text_Policy" { term = "settings_policy", color = "#1f6fb5", font = 20, align = "right", right = 6, w = 200 },
    ui.button "Button_Policy" { look = "none", right = 0, w = 200, h = 40 },
  },
}
