local ui = require "kit.ui"

local HEROES = { "dutch", "farah", "mike", "ari" }

local slots = {}
for i = 1, #HEROES do
  slots[i] = ui.node("Slot" .. i) {
    size = { 296, 540 },
    ui.node "Background" {
      size = 0, y = 70,
      ui.glow { color = "#fff2a0", size = 520 },
      ui.image "Rays" {
        sprite = "ui/sunburst", color = "#ffe25a", size = 540,
        TweenAnimation { kind = "Rotate", from = 0, to = -360, seconds = 16, ease = "Linear", loops = -1 },
      },
    },
    ui.image "Pedestal" { sprite = "ui/pedestal", size = { 250, 84 }, y = -82 },
    ui.stage { scale = 36, y = -70 },
    ui.label "Name" { look = "gold", font = 40, wrap = false, top = -12, h = 52 },
    ui.panel "Skill" {
      look = "parchment", left = 4, right = 4, bottom = 0, h = 150,
      ui.label "Text_SkillName" { font = 27, bold = true, wrap = false, left = 20, right = 20, top = 14, h = 36 },
      ui.label "Text_SkillInfo" { font = 21, fill = { 20, 50, 20, 16 } },
    },
    ui.button "Button" { look = "none", event = "CLICK_SELECT", fill = 0 },
  }
end

return ui.screen "HeroSelect" {
  view = { OverrideOnBackButton = true, grid = "Slots", startingCharacters = HEROES, startingPets = { "tiger", "wolf" } },
  ui.backdrop { sprite = "icons/backgrounds/jungle_background", color = "#a9bcc0" },
  ui.vignette {},
  ui.row "Slots" { size = { 1240, 540 }, y = -4, spacing = 10, slots },
  ui.title "Text_Select" { term = "hero_select_title", y = 314, w = 620 },
  ui.button "Button_Play" { label = "Text_Start", icon = "ui/icon_play", size = { 300, 74 }, y = -316 },
}
