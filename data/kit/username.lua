-- What the two popups that ask for a name have in common.
local ui = require "kit.ui"

local username = {}

function username.form()
  return {
    ui.label "Text_Label" { look = "faint", font = 24, h = 30 },
    ui.input "Input_Username" { h = 68, font = 34, limit = 24 },
    ui.label "Text_ErrorMessage" { look = "error", font = 22, h = 56 },
  }
end

return username
