-- What the popups that celebrate progress have in common.
local ui = require "kit.ui"

local progress = {}

-- A picture in front of turning rays. It pops up whenever the "levelup" tweens are restarted.
function progress.emblem(name, sprite)
  return ui.node "Emblem" {
    h = 150,
    ui.image "Rays" {
      sprite = "ui/sunburst", color = "#ffd83d70", size = 340,
      TweenAnimation { kind = "Rotate", from = 0, to = -360, seconds = 16, ease = "Linear", loops = -1 },
    },
    ui.icon(name) {
      sprite = sprite, size = 150,
      TweenAnimation { kind = "Scale", from = 0, to = 1, seconds = 0.7, ease = "OutElastic", id = "levelup" },
    },
  }
end

-- Dims the whole screen, with slow rays behind whatever is shown in its middle.
function progress.spotlight()
  return ui.image "Dimmer" {
    color = { 0.05, 0.03, 0.1, 0.93 }, blocks = true,
    ui.image "Rays" {
      sprite = "ui/sunburst", color = "#ffd83d50", size = 1100,
      TweenAnimation { kind = "Rotate", from = 0, to = -360, seconds = 40, ease = "Linear", loops = -1 },
    },
  }
end

function progress.rewards(width)
  return ui.panel "Rewards" {
    look = "inset_dark", w = width or 420, h = 120,
    ui.label "Text_RewardTitle" { term = "progress_reward", text = "Reward", font = 24, top = 6, h = 32 },
    ui.row "RewardList" { fill = { 10, 38, 10, 10 }, alpha = 1 },
  }
end

function progress.reward(currency)
  return ui.node("ProgressReward_" .. currency) {
    size = { 220, 64 },
    ui.icon { sprite = "icons/icons/icon_currency_" .. currency, size = 64, left = 20, UIEvents_Reveal { additionalData = currency } },
    ui.label "Value" { look = "gold", font = 46, wrap = false, align = "left", fill = { 96, 0, 0, 0 } },
  }
end

-- A tap closes it, and the results screen waits for that, so the back key must leave it alone.
function progress.popup(name, view, children, order)
  view.OverrideOnBackButton = true
  return ui.popup(name) {
    look = "wood", close = false, dim = 0.78, spacing = 12, y = 10, view = view, order = order,
    ViewTapCatcher {},
    ui.title { w = 720, font = 32 },
    children,
    ui.label "Text_Tap" { term = "tap_to_continue", text = "Tap to continue", bottom = -56, h = 44 },
  }
end

return progress
