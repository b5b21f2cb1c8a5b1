-- A friend race waits for its host. A runner who never jumps is placed by the time-out, and can ask for a rematch.
local start, race = require "start", require "race"

start.to_home()
tap("Button_FriendRace")
wait(20)
assert(#components("Character") == 1, "no bot comes before the host starts")
tap("Button_OpenChat")
tap("ChatInput")
type_text("anybody?")
key("Return")
assert(text("ChatLog"):find("anybody?", 1, true))
tap("Button_CloseChat")

tap("Lobby/Button_Close")
wait(0.5)
tap("GenericDialog/Button_Action2")
wait(0.5)
tap("Button_StartRace")
race.await_start()
components("Character", find("LocalPlayer"))[1].enabled = false

wait_event("TIMEOUT_COUNTDOWN_STEP", 200)
assert(text("Text_Timeout") == "3")
race.shot("timeout")
wait_event("TIMEOUT_EXPIRED", 5)
components("Character", find("LocalPlayer"))[1].enabled = true
wait_event("LOCAL_PLAYER_REACHED_PLATFORM")
race.await_results()
assert(text("Text_Place") == "4th" and text("Text_Race") == "REMATCH")
race.shot("timeout_results")

tap("Results/Button_Race")
wait_until(function() return can_tap("Button_StartRace") end, 10, "the rematch's lobby")
