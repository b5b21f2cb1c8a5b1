-- The strip along the bottom of the race screen, which takes it in with `include "Prefabs/Levels/MiniMap"`.
local ui = require "kit.ui"

-- Its pivot is on the strip's line, and the face stands on it.
local marker = ui.icon "Marker" {
  size = 44, pivot = { 0.5, 0.25 },
  ui.icon "Dead" { sprite = "ui/icon_skull", fill = 4, active = false },
}

return ui.image "MiniMap" {
  sprite = "ui/hud_minimap", bottom = 14, w = 560, h = 24,
  MiniMap { minimapRectArea = "Strip", playerMarker = marker, m_markerMinDistance = 26 },
  ui.node "Strip" { left = 16, right = 30, h = 24, pivot = { 0, 0.5 } },
}
