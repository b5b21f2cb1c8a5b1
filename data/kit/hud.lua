-- The controls that the race and the tutorial share, and the looks of the race's messages and rewards.
-- The racer runs a third of the way across and needs to see what comes, so everything keeps to the left and the rim.
local ui = require "kit.ui"

local hud = {}

-- At the top of a double jump the hero's head comes up to the top rim, from about 0.26 to 0.42 of the way across in
-- any window, so what lies along the top is centred this far right of the middle.
hud.CLEAR_OF_THE_HERO = 110

local function pulse(from, to, seconds)
  return TweenAnimation { kind = "Scale", from = from, to = to, seconds = seconds, ease = "InOutSine", loops = -1, yoyo = true }
end

local function pop(from)
  return TweenAnimation { kind = "Scale", from = from, to = 1, seconds = 0.3, ease = "OutBack" }
end

local function preview(number, x, y)
  return ui.image("PreviewFrame" .. number) {
    sprite = "ui/hud_weapon_preview", size = 54, x = x, y = y,
    ui.icon("Preview" .. number) { size = 42 },
  }
end

function hud.controls()
  return {
    ui.node "StarBar" {
      w = 400, h = 76, top = 8, x = hud.CLEAR_OF_THE_HERO,
      UI_StarBar { starBar = "StarFill", petIcon = "StarBarPet" },
      ui.image "Track" {
        sprite = "ui/hud_star_bar", left = 26, right = 44, h = 36,
        ui.image "StarFill" { sprite = "ui/fill_gold", fill = { 16, 7, 14, 7 }, fillAmount = 0 },
      },
      ui.icon "Star" { sprite = "ui/icon_star", size = 58, left = 0, y = 2 },
      ui.icon "PetFrame" { sprite = "ui/portrait_frame", size = 66, right = 0 },
      ui.icon "StarBarPet" { size = 68, right = -1, y = 2 },
    },
    ui.node "PetButton" {
      size = 140, left = 30, bottom = 210,
      UI_PetButton { petButtonIcon = "PetIcon" },
      ui.button "Button_Pet" {
        sprite = "ui/hud_pet_button", size = 140,
        CatchFocusedTap {},
        ui.image "Ready" { sprite = "ui/hud_button_ring", color = "#ffe65cb0", size = 152, pulse(0.97, 1.08, 0.45) },
        ui.icon "PetIcon" { size = 104, y = 4 },
      },
    },
    ui.node "WeaponButton" {
      size = 160, left = 20, bottom = 24,
      UI_WeaponButton {
        weaponButtonIcon = "WeaponIcon", weaponPreview1 = "Preview1", weaponPreview2 = "Preview2", weaponPreview3 = "Preview3",
      },
      preview(3, 196, -56), preview(2, 146, -56), preview(1, 96, -56),
      ui.button "Button_Weapon" {
        sprite = "ui/hud_weapon_button", size = 160,
        CatchFocusedTap {},
        ui.icon "WeaponIcon" { size = 104, y = 2 },
      },
    },
  }
end

--- A centre message, under its picture. An `urgent` one throbs until it goes.
function hud.message(name, icon, color, urgent)
  return ui.row(name) {
    h = 60, x = 0, spacing = 10, alpha = 0,
    urgent and pulse(1, 1.18, 0.18) or pop(0.3),
    ui.icon { sprite = icon, size = 60 },
    ui.label { look = "heading", color = color, font = 40, wrap = false },
  }
end

function hud.reward(name, icon, currency)
  return ui.node(name) {
    w = 100, h = 84, alpha = 0,
    ui.icon { sprite = icon, size = 54, top = 0, currency and UIEvents_Reveal { additionalData = currency } or false },
    ui.label "Value" { look = "gold", font = 28, wrap = false, left = 0, right = 0, bottom = 0, h = 32 },
  }
end

hud.pop = pop

return hud
