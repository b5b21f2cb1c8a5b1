local ui = require "kit.ui"

local WAVE = 341

local function waves(name, sprite, bottom, seconds)
  return ui.image(name) {
    sprite = sprite, fit = "Tile", w = 8 * WAVE, h = 171, bottom = bottom,
    TweenAnimation { kind = "AnchoredMove", to = { -WAVE, 0 }, relative = true, seconds = seconds, ease = "Linear", loops = -1 },
  }
end

-- The ship sails in and holds for the dialogue; then the wolf leaps ashore, and Dutch after it.
local shipEnter = {
  seconds = 9,
  bones = {
    Voyage = { x = { { 0, -1400 }, { 0.5, 0 }, { 1, 120 } } },
    Wolf = { x = { { 0.58, 0, "linear" }, { 0.9, 1100 } }, y = { { 0.62, 0 }, { 0.74, 190 }, { 0.9, 40 } } },
    Dutch = { x = { { 0.66, 0, "linear" }, { 1, 1200 } }, y = { { 0.74, 0 }, { 0.86, 230 }, { 1, 40 } } },
  },
  events = {
    { 0.01, "SetState", "character_idle" },
    { 0.01, "SetPetState", "pet_idle" },
    { 0.3, "SetFace", "CONFIDENT" },
    { 0.32, "SetState", "character_home_idle_2" },
    { 0.52, "WaitUserInput" },
    { 0.58, "SetPetState", "pet_run" },
    { 0.64, "SetPetState", "pet_jump" },
    { 0.66, "SetState", "character_run" },
    { 0.74, "SetState", "character_jump" },
    { 0.97, "SceneCompleted" },
  },
}

return ui.screen "IntroScene" {
  view = { OverrideOnBackButton = true },
  ui.backdrop { sprite = "icons/backgrounds/jungle_background", pivot = { 0.5, 0 } },
  ui.node "Sea" {
    Animator { controller = { states = { Moored = { clip = { seconds = 1, bones = {} } }, ShipEnter = { clip = shipEnter } } } },
    IntroSceneAnimationState {
      ship = ".", character = "CharacterRig", pet = "PetRig", interfaceLayer = "Interface", introFadeScreen = "Fade",
      skipButton = "SkipButton",
    },
    waves("FarWaves", "ui/intro_waves_far", 90, 7),
    ui.node "Harbour" {
      size = 0, x = -80, bottom = 320,
      ui.node "Voyage" {
        ui.image "Ship" {
          sprite = "ui/intro_ship", size = { 760, 570 },
          TweenAnimation { kind = "Rotate", from = -2, to = 2, seconds = 1.8, ease = "InOutSine", loops = -1, yoyo = true },
          ui.node "Deck" {
            size = 0, y = -112,
            ui.node "Dutch" { ui.stage { scale = 58, x = -60, include "Prefabs/Characters/CharacterAnimation" } },
            ui.node "Wolf" { ui.stage { scale = 42, x = 120, include "Prefabs/Characters/PetAnimation" } },
          },
        },
      },
    },
    waves("NearWaves", "ui/intro_waves", -30, 4),
  },
  ui.node "Interface" {
    ui.button "SkipButton" { look = "plain", icon = "ui/icon_skip", term = "skip", text = "Skip", w = 190, right = 20, bottom = 20 },
  },
  ui.image "Fade" { color = "#000000" },
}
