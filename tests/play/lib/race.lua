-- Plays races as a player would, by taps.
local race = {}

--- Keeps a picture when the script runs with `--arg shots=FOLDER`.
function race.shot(name)
  if args.shots then screenshot(args.shots .. "/" .. name .. ".png") end
end

--- Levels of one segment from now on. Every client of a room must do the same.
function race.shorten()
  game("Globals.LEVEL_LENGTH = 1")
end

function race.x()
  local racer = find("LocalPlayer")
  return racer and racer.transform.worldPosition[1]
end

function race.jump() tap_at(0.6, 0.6) end

function race.double_jump()
  race.jump()
  wait(0.4)
  race.jump()
end

--- A moment of careless running: it jumps at walls and now and then, and uses whatever it holds.
function race.step()
  local before = race.x()
  wait(0.3)
  if before and race.x() and (race.x() - before < 1 or math.floor(now()) % 3 == 0) then race.double_jump() end
  for _, button in ipairs { "Button_Pet", "Button_Weapon" } do
    if can_tap(button) then tap(button) end
  end
end

--- From the home screen to the start signal of an online race in `world`, which the bots leave to the player's vote.
--- The player's racer runs by itself.
function race.enter_world(world)
  game("Globals.AUTOPLAY = true; Globals.BOTS_WORLD_VOTE_CHANCE = 0")
  tap("Shop/Button_Race")
  wait_until(function() return can_tap("Vote_" .. world) end, 10, "the vote")
  wait(0.5)
  tap("Vote_" .. world)
  race.await_start()
end

--- From the lobby or the loading screen to the start signal.
function race.await_start() wait_event("RACE_STARTED", 90) end

--- Bots that stand still leave the win to the player.
function race.stop_the_others()
  for _, racer in ipairs(components("Character")) do racer.enabled = racer.object.name == "LocalPlayer" end
end

--- From the start signal to the podium. The time-out brings a slow runner there too.
function race.run()
  local podiums, deadline = seen("LOCAL_PLAYER_REACHED_PLATFORM"), now() + 240
  while seen("LOCAL_PLAYER_REACHED_PLATFORM") == podiums do
    assert(now() < deadline, "the race never ended")
    race.step()
  end
end

--- Closes the popups of the results until the way out is free.
function race.await_results()
  local deadline = now() + 90
  wait(4)
  while not can_tap("Results/Button_Home") do
    assert(now() < deadline, "the results never ended: " .. table.concat(buttons(), ", "))
    if #buttons() == 0 then
      race.shot("results_popup")
      tap_at(0.2, 0.3)
    elseif not can_tap("Button_Share") then
      key("Escape")
    end
    wait(1)
  end
end

--- The names on the results board, the winner's first.
function race.standings()
  local names = {}
  for _, row in ipairs(components("Label", find("Results/Standings"))) do
    if row.object.name == "Username" then names[#names + 1] = row.text end
  end
  return names
end

--- From the results to the home screen.
function race.go_home()
  tap("Results/Button_Home")
  wait(1)
  if visible("ChangeUsernameOffer") then key("Escape") end
  wait_screen("Shop")
end

--- A whole online race against bots, from the home screen to the end of the results.
function race.play_online()
  tap("Shop/Button_Race")
  race.await_start()
  race.run()
  race.await_results()
end

local WORLDS = { "jungle", "egypt", "snow" }

--- Lobbies that start at once, with bots that take the world they are given.
function race.hurry_lobbies()
  game([[Globals.BOTS_WORLD_VOTE_CHANCE, Globals.LOBBY_ROLL_TIME = 0, 2
         Globals.TIME_TO_WAIT_IN_LOBBY_MIN, Globals.TIME_TO_WAIT_IN_LOBBY_MAX = 1, 1]])
end

--- The `number`th of online races in a row, the worlds in turn, from the home screen to the results and back home.
function race.one_in_a_row(number)
  race.enter_world(WORLDS[(number - 1) % #WORLDS + 1])
  game("Globals.AUTOPLAY = false") -- the racer keeps its bot, and the results are shown in full
  wait_until(function() return #class("Backstage").Finishers() == 4 end, 300, "everybody's finish")
  race.await_results()
  race.go_home()
  require("start").clear_home()
end

return race
