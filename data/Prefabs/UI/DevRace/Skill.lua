local ui = require "kit.ui"

return ui.node "Skill" { size = 96, button = true, ui.icon "Icon" { size = 92 } }
