-- The back key closes whatever is open on top first: a card, a question, a page or a chat window. Only with nothing
-- open does it ask whether to leave, in the words of the screen it would leave.
local start, home = require "start", require "home"

local function shot(name)
  if args.shots then screenshot(args.shots .. "/" .. name .. ".png") end
end

local function asks(words)
  return visible("GenericDialog") and text("GenericDialog/Text_Message") == words
end

local function shows(path)
  local object = find(path)
  return object ~= nil and object.active
end

local QUIT_HOME = "Quit the game? Your heroes will be here when you come back."
local QUIT_FRIEND_RACE = "Leave this race and your friends in it?"

local function friend_lobby_with_chat()
  tap("Shop/Button_FriendRace")
  wait_until(function() return can_tap("Lobby/Button_OpenChat") end, 20, "the lobby's chat")
  tap("Lobby/Button_OpenChat")
  tap("Lobby/ChatInput")
  type_text("hi")
end

--- Back on the home screen with nothing open over it, by the back key itself, which stops at the question to quit.
local function back_home()
  start.grope_home()
  for _ = 1, 6 do
    key("Escape")
    wait(0.6)
    if asks(QUIT_HOME) then
      tap("GenericDialog/Button_Action2")
      wait(0.6)
      return
    end
  end
  error("the back key never asks to quit: " .. table.concat(buttons(), ", "))
end

-- Each case opens something from a clear home screen; one press of the back key must then leave `after` true, and
-- no question on the screen but the one that the case expects.
local cases = {
  { "an item's card", function() home.press("GearItemButton") end,
    function() return not shows("GearInfoPanel") and shows("CharacterPage") end },
  { "the question of a sale, over the card", function() home.press("GearItemButton", "SellButton") end,
    function() return not shows("ConfirmSale") and shows("GearInfoPanel") end },
  { "the skill's details", function() home.press("CharacterPage/Button_CharacterInfo") end,
    function() return not shows("CharacterPage/SkillInfo") end },
  { "the pets' page", function() home.press("SwitchPetButton") end,
    function() return shows("CharacterPage") and not shows("PetPage") end },
  { "nothing", function() end, function() return asks(QUIT_HOME) end, asked = QUIT_HOME },
  { "the search for friends, while typing", function()
      home.press("Shop/Button_Friends", "Friends/Button_AddFriends", "FriendsSearch/NameInput")
      type_text("bob")
    end, function() return not visible("FriendsSearch") and visible("Friends") end },
  { "the chat's search for a player, while typing", function()
      home.press("Shop/Button_Chat", "Chat/Button_Search", "Chat/SearchInput")
      type_text("bob")
    end, function() return not shows("Chat/SearchDialog") and visible("Chat") end },
  { "a friend race's chat, while typing", friend_lobby_with_chat,
    function() return not shows("Lobby/ChatWindow") and visible("Lobby") end, second = QUIT_FRIEND_RACE },
}

start.to_home()
for _, case in ipairs(cases) do
  local name, open, after = case[1], case[2], case[3]
  open()
  wait(0.6)
  shot("back_from_" .. name:gsub("%W+", "_"))
  key("Escape")
  wait(0.6)
  assert(after(), "the back key did not close " .. name)
  local question = visible("GenericDialog") and text("GenericDialog/Text_Message") or nil
  assert(question == case.asked, ("with %s open the back key asked %q"):format(name, tostring(question)))

  if case.second then
    key("Escape")
    wait(0.6)
    assert(asks(case.second), "with " .. name .. " closed the back key asks nothing")
  end
  back_home()
end
