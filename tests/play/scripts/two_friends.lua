-- The host finds the guest, befriends and writes to them, is blocked and unblocked, challenges them from the chat and is
-- turned down, and invites them to a race.
local start, race = require "start", require "race"

local isHost = args.player == "host"
local GREETING, ANSWER = "Здравей! <b>Größe</b> <color=red>100%</color>", "¡Hola! <sprite=\"icons\" index=4> {0}"

local function await(mark)
  wait_until(function() return announced(mark) end, 120, mark)
  return announced(mark)
end

local function press(...)
  for _, control in ipairs { ... } do
    wait_until(function() return can_tap(control) end, 30, control)
    wait(0.35)
    tap(control)
  end
end

local function shot(name)
  if args.shots then wait(0.5) end
  race.shot(args.player .. "_" .. name)
end

local function await_bubble(words)
  wait_until(function()
    for _, bubble in ipairs(components("ChatMessageView", find("Chat/Messages"))) do
      if bubble.message.text == words then return not bubble.message.style.richText end
    end
  end, 30, "the literal text " .. words)
end

local function say(words)
  press("Chat/MessageInput")
  type_text(words)
  key("Return")
  await_bubble(words)
end

local function add_contact(name)
  press("Chat/Button_Search")
  type_text(name)
  press("Button_SearchExecute", "Button_AddUser")
  assert(text("Text_ChatWith") == name)
end

local function host(guest)
  press("Shop/Button_Friends", "Button_AddFriends")
  wait_screen("FriendsSearch")
  type_text(guest)
  press("Button_SearchFriends", "Results/Button_AddFriend", "Request/Button_OK")
  press("FriendsSearch/Button_Close")
  wait_until(function() return can_tap("FriendList/Button_Profile") end, 30, "the new friend")
  assert(text("FriendList/Text_Name") == guest)
  press("Friends/Button_Close", "Shop/Button_Chat")

  add_contact(guest)
  say(GREETING)
  await_bubble(ANSWER)
  shot("chat")
  await("blocked")
  say("Still there?")
  announce("unheard", "")
  await("unblocked")

  press("Chat/Button_Challenge")
  wait_screen("Lobby", 60)
  await("declined")
  wait_until(function() return seen("GAME_INVITE_DECLINE") > 0 end, 30, "the refusal")
  press("Lobby/Button_Close", "GenericDialog/Button_Action")
  wait_screen("Shop", 60)

  local arrivals = seen("LOBBY_NEW_PLAYER")
  press("Shop/Button_Friends", "Button_CreateGame", "Lobby/Button_Invite")
  wait_until(function() return seen("LOBBY_NEW_PLAYER") >= arrivals + 2 end, 60, "the guest")
  shot("lobby")
  assert(not components("FriendInviteTableViewItem", find("Lobby"))[1].inviteButton.interactable)
  press("Button_StartRace")
end

local function guest(hostName)
  wait_screen("Request", 60)
  assert(text("Request/Text_Username") == hostName)
  shot("request")
  press("Request/Button_Accept")

  wait_until(function() return seen("UNREAD_MESSAGE_NOTIFICATION") > 0 end, 60, "the toast")
  shot("toast")
  press("Shop/Button_Chat")
  await_bubble(GREETING)
  say(ANSWER)

  press("Button_Block")
  shot("block")
  press("GenericDialog/Button_Action")
  wait(0.5)
  announce("blocked", "")
  await("unheard")
  wait(1.5)
  assert(seen("MESSAGE_RECEIVED") == 1 and not find("UserGrid/" .. hostName), "a blocked player got through")
  add_contact(hostName)
  await_bubble(GREETING)
  press("Chat/Button_Close")
  announce("unblocked", "")

  wait_screen("Request", 60)
  assert(text("Request/Text_Username") == hostName)
  shot("challenge")
  press("Request/Button_Decline")
  wait_until(function() return not visible("Request") end, 10, "the refusal")
  announce("declined", "")

  wait_screen("Request", 60)
  shot("invitation")
  press("Request/Button_Accept")
end

game("Globals.STATUS_POLL_TIME = 1")
start.to_home()
start.as_veteran()
race.shorten()
game([[
  ChatSystem.ACTIVE_PULL_INTERVAL = 1; ChatSystem.BACKGROUND_PULL_INTERVAL = 1
  Globals.LOBBY_ROLL_TIME = 1; Globals.RACE_TIMEOUT_AFTER_FINISH = 5
]])
local name = class("User").Current.username
announce(args.player, name)
local other = await(isHost and "guest" or "host")
if isHost then host(other) else guest(other) end

race.await_start()
race.run()
wait_until(function() return #race.standings() >= 2 and table.concat(race.standings()):find(other) end, 40, "the other's finish")
local humans = {}
for _, finisher in ipairs(race.standings()) do
  if finisher == name or finisher == other then humans[#humans + 1] = finisher end
end
print("standings: " .. table.concat(humans, " "))

-- Whoever left now would take their racer off the other's board.
announce(args.player .. "_done", "")
await(isHost and "guest_done" or "host_done")
