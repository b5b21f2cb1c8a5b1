-- The home screen.
local ui = require "kit.ui"
local home = require "kit.home"

local HERO_X, PET_X = 10, home.CENTRE

local profile = ui.panel "Profile" {
  look = "plank", size = { 310, 70 }, left = 48, top = 14,
  ui.label "Username" { font = 24, literal = true, wrap = false, align = "left", left = 62, right = 18, top = 5, h = 30 },
  ui.bar "XP" { look = "blue", fillName = "XPProgressBar", label = "Text_XP", h = 25, left = 58, right = 16, top = 35 },
  ui.icon "Level" {
    sprite = "ui/badge_level", size = 94, left = -40,
    ui.label "LevelText" { term = "lvl", font = 14, size = { 50, 18 }, y = 15 },
    ui.label "Text_LevelLarge" { look = "heading", font = 32, wrap = false, size = { 48, 38 }, y = -6 },
  },
}

local function balance(currency, label, x)
  return ui.currency(currency) {
    icon = "icons/icons/icon_currency_" .. currency:lower(), label = label, w = 164, left = x,
  }
end

local function topButton(name, icon, badge, place)
  place.round, place.look, place.size, place.icon = true, "plain", 66, "ui/icon_" .. icon
  place[#place + 1] = ui.badge(badge) { active = false }
  return ui.button(name)(place)
end

local topBar = {
  profile,
  ui.button "Button_Currency" {
    look = "none", size = { 400, 56 }, right = 262, top = 20,
    balance("Coins", "Balance_Coins", 8),
    balance("Diamonds", "Balance_Diamonds", 190),
    ui.icon "Plus" { sprite = "ui/button_round_green", size = 52, right = 6, ui.icon { sprite = "ui/icon_plus", size = 30, y = 2 } },
  },
  -- The chat button drops in from 100 above this point to 100 below it.
  ui.node "ChatPlace" { size = 0, right = 205, top = -53, topButton("Button_Chat", "chat", "NewEvent", { y = -100, alpha = 1 }) },
  topButton("Button_News", "news", "Notification", {
    right = 94, top = 14,
    ui.label "NewsLabel" { term = "news", font = 16, wrap = false, bottom = -6, h = 20 },
  }),
  topButton("Button_Settings", "settings", "Notification", { right = 16, top = 14 }),
}

local function menuButton(name, icon, term, extra)
  return ui.button(name) {
    look = "plain", label = false, size = { 96, 92 },
    ui.icon { sprite = "ui/icon_" .. icon, size = 66, y = 12 },
    ui.label "Caption" { term = term, font = 19, wrap = false, left = 5, right = 5, bottom = 10, h = 24 },
    extra or false,
  }
end

local menu = ui.column "Menu" {
  left = 18, top = 118, w = 96, spacing = 14,
  menuButton("Button_Quests", "quests", "home_quests"),
  menuButton("Button_Cards", "cards", "home_cards"),
  menuButton("Button_Friends", "friends", "home_friends"),
  menuButton("Button_Leaderboards", "trophy", "home_leagues", ui.node "Locked" {
    ui.icon "Padlock" { sprite = "ui/icon_lock", size = 40, right = -10, top = -10 },
    ui.label "LockedMessage" { font = 16, wrap = false, w = 120, bottom = -22, h = 22 },
  }),
  ui.button "Button_Tournment" { look = "purple", label = "TournmetsRaceLabel", term = "support_partners", size = { 96, 92 }, active = false },
}

local promotion = ui.button "PromotionMinimized" {
  look = "none", size = { 170, 150 }, left = 134, top = 104,
  PromotionBadge {},
  TweenAnimation { kind = "Scale", from = 1, to = 1.15, seconds = 0.5, ease = "InOutSine", loops = -1, yoyo = true, autoPlay = false },
  ui.icon "Burst" {
    sprite = "ui/badge_burst", size = 124, y = 18,
    TweenAnimation { kind = "Rotate", from = 0, to = -360, seconds = 24, ease = "Linear", loops = -1 },
  },
  ui.icon "Gift" { sprite = "ui/icon_gift", size = 50, y = 46 },
  ui.label "Text_PromoDiscount" { look = "gold", font = 32, wrap = false, size = { 100, 38 }, y = 6 },
  ui.label "Text_PromoTitle" { font = 20, wrap = false, size = { 170, 26 }, y = -32 },
  ui.label "Text_PromoRemaining" { look = "gold", font = 20, wrap = false, size = { 170, 26 }, y = -56 },
}

local raceButtons = ui.node "Races" {
  right = 16, bottom = 14, size = { home.SIDE, 182 },
  ui.button "Button_FriendRace" {
    look = "info", icon = "ui/icon_challenge", label = "FriendRaceLabel", term = "friend_race_btn", font = 22,
    size = { 171, 60 }, left = 0, top = 0,
  },
  ui.button "Button_OfflinePractice" {
    look = "purple", icon = "ui/icon_clock", label = "OfflineRaceLabel", term = "offline_race_btn", font = 22,
    size = { 171, 60 }, right = 0, top = 0,
  },
  ui.node "Pulse" {
    h = 114, bottom = 0,
    TweenAnimation { kind = "Scale", from = 1, to = 1.03, seconds = 0.8, ease = "InOutSine", loops = -1, yoyo = true },
    ui.button "Button_Race" { icon = "ui/icon_flag", label = "RaceLabel", term = "race_btn", font = 62, size = { home.SIDE, 114 } },
  },
}

local gear = ui.panel "GearPanel" (home.details {
  look = "wood",
  ui.row "Slots" {
    top = 26, h = 70, spacing = 4,
    home.gearSlot("HeadSlot", false), home.gearSlot("BodySlot", false),
    home.gearSlot("FeetSlot", false), home.gearSlot("TrinketSlot", false),
  },
  ui.label "InventoryLabel" { term = "inventory", font = 20, align = "left", left = 32, right = 32, top = 102, h = 28 },
  ui.panel "Shelf" {
    look = "inset_dark", left = 26, right = 96, top = 132, h = 92,
    ui.scroll "Inventory" { content = "InventoryItems", horizontal = true, cell = 68, spacing = 4, pad = 2, fill = { 4, 3 } },
  },
  ui.button "InventoryOpenBtn" {
    look = "buy", label = false, size = { 66, 92 }, right = 26, top = 132,
    ui.icon { sprite = "icons/shop/gear_wooden_pack", size = 58, y = 16 },
    ui.icon "Plus" { sprite = "ui/icon_plus", size = 26, y = -20 },
  },
  ui.panel "GearBuyReminder" {
    look = "toast", left = 6, right = 92, top = 128, h = 100,
    ui.label { term = "gear_buy_reminder", font = 20, fill = { 20, 10, 44, 10 } },
    ui.icon "Arrow" {
      sprite = "ui/pointer_arrow", size = 48, right = -4, rotation = 90,
      TweenAnimation { kind = "Scale", from = 0.9, to = 1.15, seconds = 0.4, ease = "InOutSine", loops = -1, yoyo = true },
    },
  },
})

local heroPage = ui.node "CharacterPage" {
  ui.glow { color = "#fff6c8a0", size = 620, anchor = { 0.5, home.GROUND }, x = HERO_X, y = 210 },
  home.pedestal(HERO_X, 320),
  home.figure("Hero", { rig = "Prefabs/Characters/CharacterAnimation", scale = 104, x = HERO_X, y = 24 }),
  home.figure("Companion", { rig = "Prefabs/Characters/PetAnimation", scale = 66, x = HERO_X - 315, y = 0, shadow = 280 }),
  home.carousel "character",
  home.switch("SwitchPetButton", "home_pets"),
  gear,
  home.info("character", HERO_X),
  include "Prefabs/UI/Home/GearInfoPanel",
}

local petPage = ui.node "PetPage" {
  ui.glow { color = "#fff6c8a0", size = 680, anchor = { 0.5, home.GROUND }, x = PET_X, y = 180 },
  home.pedestal(PET_X, 460),
  home.figure("Pet", { rig = "Prefabs/Characters/PetAnimation", scale = 104, x = PET_X, y = 30 }),
  home.carousel "pet",
  home.switch("SwitchCharacterButton", "home_heroes"),
  home.info("pet", PET_X),
}

return ui.screen "Shop" {
  view = {
    characterPage = "CharacterPage", petPage = "PetPage", companion = "Companion", inventoryItemsGrid = "InventoryItems",
    gearBuyReminder = "GearBuyReminder", purchaseStatusDialog = "PurchaseStatus", promotionBadge = "PromotionMinimized",
    heroBackgrounds = {
      imhotep = "egypt_background", cleo = "egypt_background", anubis = "egypt_background",
      bryn = "snow_background", ragnar = "snow_background", cro = "snow_background",
    },
  },
  ui.backdrop "CharacterBackground" { sprite = "icons/backgrounds/jungle_background", pivot = { 0.5, home.GROUND } },
  ui.vignette { color = "#140a1470" },
  promotion,
  heroPage,
  petPage,
  menu,
  raceButtons,
  topBar,
  ui.panel "PurchaseStatus" {
    look = "toast", size = { 420, 64 }, x = HERO_X, top = 92, alpha = 0,
    ui.label "Text_PruchaseStatus" { look = "good", wrap = false, fill = { 24, 6 } },
  },
}
