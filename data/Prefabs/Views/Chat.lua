local ui = require "kit.ui"

local contacts = ui.column "Contacts" {
  w = 280, spacing = 10,
  ui.panel "ContactList" {
    look = "inset", grow = 1,
    ui.scroll "ContactScroll" { content = "UserGrid", fill = { 6, 6, 4, 6 }, spacing = 6 },
    ui.label "NoContacts" { term = "chat_no_contacts", look = "faint", font = 22, fill = 24, active = false },
  },
  ui.node "SearchPlace" {
    h = 62,
    ui.button "Button_Search" { look = "info", icon = "ui/icon_search", term = "search_chat_user", text = "Search", w = 280, h = 62 },
  },
}

local function action(name, look, term, text, width)
  return ui.button("Button_" .. name) { look = look, term = term, text = text, w = width, h = 50, font = 20 }
end

local conversation = ui.column "Conversation" {
  grow = 1, spacing = 10,
  ui.row "Partner" {
    h = 50, spacing = 6,
    ui.label "Text_ChatWith" { font = 30, bold = true, literal = true, wrap = false, align = "left", h = 50, grow = 1 },
    action("Challenge", "go", "challenge", nil, 136),
    action("AddFriend", "info", "add_friend", nil, 140),
    action("RemoveUser", "plain", "remove_chat_user", "Remove", 116),
    action("Block", "danger", "block_chat_user", "Block", 96),
  },
  ui.panel "Log" {
    look = "inset", grow = 1,
    ui.node "NoPartner" {
      ui.icon { sprite = "ui/icon_chat", size = 110, y = 44, color = "#ffffff60" },
      ui.label { term = "chat_no_partner", look = "faint", font = 24, align = "top", w = 640, h = 80, y = -62 },
    },
    ui.scroll "MessageScroll" { content = "Messages", fill = { 6, 6, 4, 6 }, spacing = 6, reversed = true, fromBottom = true },
  },
  ui.row "Compose" {
    h = 62, spacing = 10,
    ui.input "MessageInput" { term = "type_message_here", h = 58, grow = 1 },
    ui.button "Button_Submit" { icon = "ui/icon_send", term = "feedback_submit", w = 180, h = 62 },
  },
}

local search = ui.image "SearchPanel" {
  color = "#00000000", blocks = true, fill = 0, active = false,
  ui.image "Shade" { sprite = "ui/rounded", color = "#2b1a12a0", fill = 20 },
  ui.panel "SearchDialog" {
    w = 680, h = 420,
    ui.label "Text_TitleInfo" { term = "search_chat_title_info", bold = true, left = 44, right = 44, top = 40, h = 44 },
    ui.input "SearchInput" { term = "username_change_label", limit = 40, left = 44, right = 244, top = 98, h = 58 },
    ui.button "Button_SearchExecute" {
      look = "info", icon = "ui/icon_search", term = "search_chat_user", text = "Search", right = 44, top = 96, w = 190, h = 62,
    },
    ui.panel "Found" {
      look = "inset", left = 44, right = 44, top = 172, h = 124,
      ui.label "Text_Status" { font = 26, fill = 16 },
      ui.icon "FoundFrame" { sprite = "ui/portrait_frame", size = 100, left = 14, ui.icon "FoundHero" { size = 94, y = 4 } },
      ui.label "Text_FoundName" { font = 30, bold = true, literal = true, wrap = false, align = "left", fill = { 130, 20, 190, 20 } },
      ui.button "Button_AddUser" { icon = "ui/icon_plus", term = "add_chat_user", text = "Add", right = 16, w = 160, h = 62 },
    },
    ui.button "Button_SearchClose" { look = "plain", term = "close", bottom = 44, h = 62 },
  },
}

return ui.popup "Chat" {
  order = 140, w = 1160, h = 630,
  view = {
    grid = "Messages", userGrid = "UserGrid", contactsPanel = "Contacts", searchPanel = "SearchPanel",
    noContactsNotification = "NoContacts", searchField = "SearchInput", input = "MessageInput", scroll = "MessageScroll",
    username = "Text_FoundName", avatarIcon = "FoundHero",
  },
  ui.row "Body" { fill = { 42, 56, 42, 44 }, contacts, conversation },
  search,
  ui.title { term = "chat_title", look = "blue" },
}
