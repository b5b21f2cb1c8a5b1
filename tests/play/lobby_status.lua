-- The lobby's status line ends its words with a whole ellipsis, or none, on the way to the start.
local start = require "start"

local function two_dots(text) return text:find("[^.]%.%.$") or text:find("[^.]%.%.[^.]") end

start.to_home()
start.as_veteran()
tap("Shop/Button_Race")
local seen_texts = {}
wait_until(function()
  local status = visible("Lobby") and text("Lobby/Text_LobbyStatus") or ""
  if status ~= "" and seen_texts[#seen_texts] ~= status then seen_texts[#seen_texts + 1] = status end
  return status:find("STARTING IN") ~= nil
end, 60, "the countdown")
for _, status in ipairs(seen_texts) do assert(not two_dots(status), status) end
