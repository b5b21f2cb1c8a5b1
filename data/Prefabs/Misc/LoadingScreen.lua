local ui = require "kit.ui"

return ui.screen "LoadingScreen" {
  order = 200,
  view = false,
  LoadingScreen {
    fadeCanvas = "Cover", tip = "Tip", fadeScreen = "Fade",
    tipTitle = "Text_TipTitle", tipText = "Text_Tip", loadingText = "Text_Loading",
  },
  ui.node "Cover" {
    alpha = 1,
    ui.backdrop { color = "#0d1a1ca0", blocks = true },
    ui.backdrop "Fade" {
      color = "#14464a",
      ui.glow { color = "#4fc9a0a0", size = { 1700, 1100 } },
      ui.icon "Title" { sprite = "ui/logo", size = { 480, 200 }, y = 150 },
    },
    ui.panel "Tip" {
      w = 760, h = 190, y = -100,
      ui.title "Text_TipTitle" { look = "blue", w = 320 },
      ui.label "Text_Tip" { fill = { 44, 50, 44, 40 }, font = 30 },
    },
    ui.label "Text_Loading" { look = "heading", font = 34, align = "right", w = 400, h = 60, right = 124, bottom = 38 },
    ui.spinner { right = 36, bottom = 32 },
  },
}
