local fx = require "kit.fx"

return fx.effect "PoisonAura" {
  at = { 0, 1.5 },
  fx.puffs {
    rate = 16, area = { 1.4, 2.2 }, speed = 2, size = { 1.2, 2 }, colors = { "#8fdc2ec0", "#5fae2ec0" },
    behind = true, worldSpace = true,
  },
  fx.motes { sprite = "bubble", rate = 12, area = { 2, 2.2 }, size = { 0.35, 0.8 }, color = "#c6ff5a" },
  fx.motes {
    at = { 0, 3.2 }, sprite = "skull", rate = 1.6, area = { 1.4, 0 }, speed = 1.5, size = 0.9, color = "#c6ff8a",
  },
}
