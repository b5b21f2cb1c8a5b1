-- The back key answers the screen shown last. On the home screen alone it asks whether to quit, in home's own words,
-- whatever panel of the home screen is open: a card, a question or a page are the home screen's own, not screens of
-- their own. Any other screen shown last is hidden, one press for each. The lobby of a friend race takes the key as
-- its close button, with its chat window open or not.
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

--- Back on the home screen with nothing open over it.
local function back_home()
  if asks(QUIT_HOME) then home.press("GenericDialog/Button_Action2") end
  start.grope_home()
  start.clear_home()
end

-- Each case opens something from a clear home screen; one press of the back key must then leave `after` true, with
-- the question `asked` on the screen or none. `close` then takes away what the case opened, by taps.
local cases = {
  { "an item's card", function() home.press("GearItemButton") end,
    function() return shows("GearInfoPanel") end, asked = QUIT_HOME,
    close = { "CardBackground" } },
  { "the question of a sale, over the card", function() home.press("GearItemButton", "SellButton") end,
    function() return shows("ConfirmSale") end, asked = QUIT_HOME,
    close = { "NoButton", "CardBackground" } },
  { "the skill's details", function() home.press("CharacterPage/Button_CharacterInfo") end,
    function() return shows("CharacterPage/SkillInfo") end, asked = QUIT_HOME,
    close = { "CharacterPage/SkillInfo" } },
  { "the pets' page", function() home.press("SwitchPetButton") end,
    function() return shows("PetPage") end, asked = QUIT_HOME,
    close = { "SwitchCharacterButton" } },
  { "nothing", function() end, function() return visible("Shop") end, asked = QUIT_HOME },
  { "the search for friends, while typing", function()
      home.press("Shop/Button_Friends", "Friends/Button_AddFriends", "FriendsSearch/NameInput")
      type_text("bob")
    end, function() return not visible("FriendsSearch") and visible("Friends") end },
  { "the chat's search for a player, while typing", function()
      home.press("Shop/Button_Chat", "Chat/Button_Search", "Chat/SearchInput")
      type_text("bob")
    end, function() return not visible("Chat") end },
  { "a friend race's chat, while typing", friend_lobby_with_chat,
    function() return visible("Lobby") end, asked = QUIT_FRIEND_RACE },
}

start.to_home()
for _, case in ipairs(cases) do
  local name, open, after = case[1], case[2], case[3]
  open()
  wait(0.6)
  key("Escape")
  wait(0.6)
  shot("back_from_" .. name:gsub("%W+", "_"))
  assert(after(), "with " .. name .. " open the back key did not leave the screen as it should")
  local question = visible("GenericDialog") and text("GenericDialog/Text_Message") or nil
  assert(question == case.asked, ("with %s open the back key asked %q"):format(name, tostring(question)))

  if case.asked then home.press("GenericDialog/Button_Action2") end
  for _, control in ipairs(case.close or {}) do home.press(control) end
  back_home()
end
