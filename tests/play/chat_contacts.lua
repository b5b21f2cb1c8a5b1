-- The chat shows its list of contacts only while it talks with a player. Opened from home with nobody picked yet it
-- offers the search alone; opened for the support team it shows only their conversation.
local start, home = require "start", require "home"

local function shows(path)
  local object = find(path)
  return object ~= nil and object.active
end

local cases = {
  { "from home, with nobody picked", function() home.press("Shop/Button_Chat") end, search = true },
  { "for feedback", function() home.press("Shop/Button_Settings", "Button_Feedback") end, search = false },
}

start.to_home()
for _, case in ipairs(cases) do
  local name, open = case[1], case[2]
  open()
  wait_screen("Chat")
  assert(not shows("Chat/UserGrid"), "opened " .. name .. ", the chat shows its contacts")
  assert(can_tap("Chat/Button_Search") == case.search, "opened " .. name .. ", the search is " ..
    (case.search and "out of reach" or "offered"))
  start.clear_home()
end
