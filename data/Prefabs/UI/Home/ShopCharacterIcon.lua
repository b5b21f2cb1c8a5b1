local ui = require "kit.ui"
local FACE = require("kit.home").FACE

return ui.node "ShopCharacterIcon" {
  size = FACE, button = true,
  UI_Button { animateClick = false, eventName = "CLICK_SELECT" },
  LayoutElement { preferredWidth = FACE, preferredHeight = FACE },
  ui.icon "Icon" { sprite = "ui/portrait_frame", size = FACE - 14, ui.icon "Face" { size = FACE - 18, y = 4 } },
}
