-- What stands in for a phone's services on this computer shows the player what it did.
local start, home, race = require "start", require "home", require "race"

local function toasts()
  local all = {}
  for _, toast in ipairs(components("NotificationMessage")) do
    for _, label in ipairs(components("Label", toast.object)) do all[#all + 1] = label.text end
  end
  return table.concat(all, " | ")
end

local function says(what) return function() return toasts():find(what, 1, true) ~= nil end end

local cases = {
  { screen = "Race", control = "Results/Button_Share", shows = says("clipboard") },
  { screen = "UserSettings", control = "SettingsButtons_Website/ActionBg", shows = says("trevalon.example") },
  { screen = "UserSettings", control = "UserSettings/Button_Policy", shows = says("trevalon.example/privacy") },
  { screen = "Leaderboards", control = "Leaderboards/Button_Social", shows = says("games service") },
  -- The games service came with the social account linked for the leaderboards.
  { screen = "Achievements", control = "Achievements/Button_Social", shows = says("games service") },
}

local function open(screen)
  if screen == "UserSettings" then return home.press("Button_Settings") end
  if screen == "Achievements" then return home.press("Button_Settings", "UserSettings/Button_Achievements") end
  if screen == "Leaderboards" then
    -- A linked social account brings the games service, and with it the button to its leaderboards.
    home.press("Button_Settings", "UserSettings/Button_Facebook", "FacebookConnect/Button_Connect")
    start.clear_home()
    -- The link reloads the account, and a home screen built anew opens the leagues to a player of ten races again.
    start.as_veteran()
    home.press("Button_Cards", "Cards/Button_Close")
    start.clear_home()
    return home.press("Button_Leaderboards")
  end
  race.shorten()
  tap("Button_OfflinePractice")
  race.await_start()
  race.run()
  race.await_results()
end

start.to_home()
start.as_veteran()
for _, case in ipairs(cases) do
  open(case.screen)
  wait_screen(case.screen, 10)
  wait(0.5)
  tap(case.control)
  wait_until(case.shows, 3, case.control .. " to show what it did, not " .. toasts())
  if case.screen == "Race" then race.go_home() else start.grope_home() end
  start.clear_home()
end
