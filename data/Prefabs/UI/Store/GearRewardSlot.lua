local ui = require "kit.ui"

return ui.node "GearRewardSlot" {
  size = { 150, 190 },
  TweenAnimation { kind = "Scale", from = 0, to = 1, seconds = 0.4, ease = "OutBack" },
  ui.image "Frame" { sprite = "ui/gear_slot_selected", size = 136, top = 0 },
  ui.icon "Icon" { size = 108, top = 14 },
  ui.label "Label" { font = 24, top = 138, bottom = 0 },
}
