local ui = require "kit.ui"

local function world(name) return ui.button("Button_" .. name) { look = "info", text = name, w = 172, h = 60, font = 26 } end

local function slot(letter)
  return ui.column {
    w = 112, spacing = 6,
    ui.panel("Slot" .. letter) {
      look = "inset_dark", size = 112, button = true,
      ui.label { text = letter, look = "faint", font = 48 },
      ui.icon "Icon" { size = 100 },
    },
    ui.button("Button_Skill" .. letter .. "_Clear") { look = "danger", text = "Clear", w = 112, h = 50, font = 22 },
  }
end

return ui.popup "DevRace" {
  w = 1060, h = 610,
  view = {
    gridSegments = "Segments", filterName = "Filter", skillScroll = "Picker", gridSkills = "Skills",
    skillCardSlots = { "SlotA", "SlotB", "SlotC" },
  },
  ui.title { text = "Dev Race" },
  ui.column {
    left = 44, w = 548, top = 62, bottom = 44, spacing = 10,
    ui.row { world "Jungle", world "Egypt", world "Snow" },
    ui.input "Filter" { text = "Filter by name" },
    ui.scroll { content = "Segments", spacing = 4, grow = 1 },
  },
  ui.column {
    right = 44, w = 390, top = 62, bottom = 44, align = "top",
    ui.label { text = "Cards", bold = true, h = 44 },
    ui.row { slot "A", slot "B", slot "C" },
    ui.button "Button_SetBots" { look = "purple", label = "Text", text = "Equip Bots Too", w = 368, font = 28 },
    ui.spacer(),
    ui.button "Button_ResetCloud" { look = "plain", text = "Reset Cloud", w = 368, font = 28 },
  },
  ui.panel "Picker" {
    look = "parchment", fill = { 30, 54, 30, 32 }, blocks = true, active = false,
    ui.scroll { content = "Skills", fill = 30, cell = { 96, 96 }, columns = 8, spacing = 8 },
  },
}
