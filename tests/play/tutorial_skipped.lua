-- Skipping leads on from anywhere, and leaves nothing of the tutorial behind.
local start = require "start"

start.to_tutorial()
wait_screen("ActorDialog")
key("Escape")
wait(1)
assert(visible("Tutorial") and visible("ActorDialog"), "the back key must not strand the player")
tap("SkipButton")
wait_screen("Lobby")

wait_event("LOBBY_NEW_PLAYER")
wait(0.5)
assert(#components("Character") == 1 and not find("SkipButton") and not find("Jungle_Tutorial"))
key("Escape")
start.clear_home()
assert(#components("Character") == 0)
