-- The pieces of the home screen that its hero page and its pet page share.
local ui = require "kit.ui"

local home = {}

-- The column of panels and race buttons on the right, and the middle of what is left for the scene.
home.SIDE = 350
home.CENTRE = -128
-- The backgrounds' ground line, as a share of the height.
home.GROUND = 0.23
-- The place below the name for the gear, or for the skill's details.
home.DETAILS = { top = 262, h = 254 }
home.FACE = 92

function home.details(p)
  p.right, p.w, p.top, p.h = 16, home.SIDE, home.DETAILS.top, home.DETAILS.h
  return p
end

-- A rig on the ground, `scale` canvas units to the world unit, with its shadow.
function home.figure(name, p)
  return ui.node(name) {
    anchor = { 0.5, home.GROUND }, x = p.x, y = p.y, size = 0,
    p.shadow and ui.image "Shadow" { sprite = "ui/shadow", size = { p.shadow, 46 } } or false,
    ui.stage { scale = p.scale, include(p.rig) },
  }
end

function home.pedestal(x, width)
  return ui.image "Pedestal" { sprite = "ui/pedestal", size = { width, width * 0.32 }, anchor = { 0.5, home.GROUND }, x = x, y = 10 }
end

-- The round portrait in the corner that leads to the other page.
function home.switch(name, term)
  return ui.button(name) {
    sprite = "ui/portrait_frame", size = 104, left = 14, bottom = 18,
    ui.icon { size = 88, y = 6 },
    ui.label "Caption" { term = term, font = 22, wrap = false, h = 28, bottom = -10 },
  }
end

function home.carousel(category)
  -- A whole number of faces, and an odd one, so that the chosen face in the middle leaves none cut at the ends.
  local width = 7 * home.FACE
  local function arrow(name, side)
    return ui.button(name) { round = true, look = "plain", icon = "ui/icon_arrow_" .. side, size = 60, [side] = -26 }
  end
  return ui.panel "Carousel" {
    look = "dark", size = { width + 80, 108 }, x = home.CENTRE + 4, bottom = 14,
    ui.glow { color = "#ffd83d", size = 170 },
    ui.node "Strip" {
      size = { width, 128 }, clip = true,
      ScrollView { content = "Middle/Content", horizontal = true, vertical = false, inertia = false, movement = "Unrestricted" },
      ShopItemCarrousel { ItemsView = "Shop", ItemsCategory = category, prevButton = "Previous", nextButton = "Next" },
      ui.node "Middle" { size = home.FACE, ui.row "Content" { left = 0, h = home.FACE, spacing = 0, align = "left" } },
    },
    arrow("Previous", "left"),
    arrow("Next", "right"),
  }
end

-- `figureX` is where the hero or pet stands.
function home.info(category, figureX)
  return ui.node "Info" {
    ShopCharacterInfo {
      category = category, view = "Shop", characterSkillInfo = "SkillInfo", characterSkillInfoCloseArea = "SkillInfo",
    },
    ui.panel "Story" {
      look = "parchment", right = 16, w = home.SIDE, top = 124, h = 132,
      ui.label "Text_CharacterDescription" { font = 21, fill = { 22, 38, 22, 14 } },
    },
    ui.image "CharacterName" {
      sprite = "ui/ribbon", right = 8, w = home.SIDE + 16, top = 90, h = 77,
      ui.label "Text_CharacterName" { look = "heading", font = 34, wrap = false, fill = { 66, 4, 66, 18 } },
      ui.button "Button_CharacterInfo" { sprite = "ui/icon_info", size = 50, right = 16, y = 6 },
    },
    ui.panel "SkillInfo" (home.details {
      look = "wood", button = true,
      ui.icon "SkillIcon" { size = 76, left = 26, top = 24 },
      ui.label "SkillCaption" { term = "hero_skill", font = 18, align = "left", left = 112, right = 28, top = 28, h = 24 },
      ui.label "Text_SkillName" { look = "gold", font = 30, align = "left", wrap = false, left = 112, right = 28, top = 52, h = 42 },
      ui.label "Text_SkillInfo" { font = 22, fill = { 30, 104, 30, 50 } },
      ui.label "Text_TapToClose" { term = "tap_to_close", look = "faint", font = 17, bottom = 28, h = 22 },
    }),
    ui.button "Button_Buy" {
      look = "buy", label = "Text_CharacterPrice", size = { 250, 78 }, font = 38,
      anchor = { 0.5, home.GROUND }, x = figureX, y = 2,
    },
  }
end

-- A square that holds a gear item. The hero's slots are named for what they take.
function home.gearSlot(name, isSpare)
  return ui.image(name) {
    sprite = "icons/gear/ui_home_icon_character_base", size = 70, button = true,
    GearSlot { IsInventoryUI = isSpare },
    ui.image "Icon" { fit = "Contain", fill = 8 },
    ui.icon "Lock" { sprite = "ui/icon_lock", size = 34, right = -4, bottom = -4, active = false },
    isSpare and ui.label "Level" { look = "gold", font = 18, wrap = false, bottom = 0, h = 24 } or false,
  }
end

return home
