local ui = require "kit.ui"
local hud = require "kit.hud"

return ui.node "StatusIcon" { size = 52, hud.pop(2), ui.icon { size = 52 } }
