local ui = require "kit.ui"
local hud = require "kit.hud"

local notifications = {
  ui.node "NotificationScreenCenter" { w = 0, h = 60, top = 96, x = hud.CLEAR_OF_THE_HERO },
  ui.row "NotificationEffects" { left = 92, top = 20, w = 330, h = 52, spacing = 4, align = "left" },
  ui.column "NotificationPlayerEvents" { left = 22, top = 160, w = 420, h = 200, spacing = 2, align = "top-left" },
  ui.row "NotificationTopSpeed" {
    h = 52, right = 30, top = 20, pivot = { 1, 0.5 }, spacing = 6, alpha = 0, hud.pop(1.8),
    ui.icon { sprite = "ui/icon_speed", size = 46 },
    ui.label { look = "gold", font = 34, wrap = false },
  },
}

local countdown = ui.node "Countdown" {
  w = 300, h = 170, anchor = { 0.76, 0.68 },
  UI_Countdown { picture = "Count", steps = { "ui/countdown_3", "ui/countdown_2", "ui/countdown_1" }, go = "ui/countdown_go" },
  ui.icon "Count" {
    fill = 0, active = false, hud.pop(2),
    TweenAnimation { kind = "Fade", from = 1, to = 0, seconds = 0.9, ease = "InCubic" },
  },
}

local timeout = ui.node "Timeout" {
  size = 110, right = 30, top = 70,
  UI_Timeout { timeoutText = "Text_Timeout" },
  ui.label "Text_Timeout" {
    look = "heading", color = "#ff6a4d", font = 96, shrink = false,
    TweenAnimation { kind = "Scale", from = 1.35, to = 1, seconds = 1, loops = -1 },
    ui.icon { sprite = "ui/icon_clock", size = 70, left = -58 },
  },
}

local offers = ui.node "Offers" {
  PodiumOffers {},
  ui.button "Button_Shop" { look = "buy", icon = "ui/icon_store", label = "Text_Home_Shop", w = 210, left = 20, bottom = 16, font = 28 },
  ui.button "Button_Reward" {
    look = "purple", icon = "ui/icon_video", label = "Text_RewardRace", w = 280, left = 244, bottom = 16, font = 26,
  },
  ui.panel "PromotionMinimized" {
    look = "toast", w = 280, h = 84, left = 30, top = 20, button = true,
    PromotionBadge {},
    TweenAnimation { kind = "Scale", from = 1, to = 1.08, seconds = 0.5, loops = -1, yoyo = true, autoPlay = false },
    ui.image { sprite = "ui/badge_burst", size = 92, left = -18, ui.label "Text_PromoDiscount" { font = 24, wrap = false, fill = 14 } },
    ui.label "Text_PromoTitle" { look = "gold", font = 23, wrap = false, left = 80, right = 20, top = 12, h = 30 },
    ui.label "Text_PromoRemaining" { font = 23, wrap = false, left = 80, right = 20, top = 42, h = 28 },
  },
}

local settings = ui.panel "SettingsPanel" {
  look = "wood", layout = "column", w = 300, h = 244, left = 8, top = 8, blocks = true,
  ui.button "Button_Close" { look = "danger", icon = "ui/icon_exit", label = "Label_CloseBtn" },
  ui.button "Button_HideSettings" { icon = "ui/icon_arrow_up", label = "Label_HideSettings" },
}

local screen = ui.screen "Race" {
  view = { parallax = "Parallax", settingsPanel = "SettingsPanel" },
  ui.node "Hints" { FirstRaceHints {} },
  notifications,
  hud.controls(),
  include "Prefabs/Levels/MiniMap",
  countdown,
  timeout,
  ui.button "Button_ShowSettings" { round = true, look = "plain", icon = "ui/icon_settings", size = 60, left = 18, top = 16 },
  offers,
  include "Prefabs/UI/Race/Results",
  settings,
}
table.insert(screen, { include "Prefabs/Levels/RaceCamera", object "Parallax" { LevelParallax {} } })
return screen
