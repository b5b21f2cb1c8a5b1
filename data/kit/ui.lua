-- The widgets that all screens are made of; docs/screens.md shows how to use them.

local node = require "kit.ui.node"
local text = require "kit.ui.text"

local ui = { label = text.label }

local PANELS = {
  frame = { sprite = "ui/panel", surface = "light", pad = { 40, 38, 40, 44 } },
  wood = { sprite = "ui/panel_wood", surface = "dark", pad = { 40, 38, 40, 44 } },
  parchment = { sprite = "ui/panel_parchment", surface = "light", pad = 26 },
  dark = { sprite = "ui/panel_dark", surface = "dark", pad = 16 },
  plank = { sprite = "ui/plank", surface = "dark", pad = { 24, 10, 24, 14 } },
  toast = { sprite = "ui/toast", surface = "dark", pad = { 30, 16 } },
  inset = { sprite = "ui/inset", surface = "light", pad = 12 },
  inset_dark = { sprite = "ui/inset_dark", surface = "dark", pad = 12 },
  pill = { sprite = "ui/pill", surface = "dark", pad = { 16, 4 } },
  row = { sprite = "ui/row", surface = "light", pad = { 16, 8, 16, 12 } },
  row_highlight = { sprite = "ui/row_highlight", surface = "light", pad = { 16, 8, 16, 12 } },
  row_green = { sprite = "ui/row_green", surface = "light", pad = { 16, 8, 16, 12 } },
  row_blue = { sprite = "ui/row_blue", surface = "light", pad = { 16, 8, 16, 12 } },
  row_dark = { sprite = "ui/row_dark", surface = "dark", pad = { 16, 8, 16, 12 } },
  speech = { sprite = "ui/speech_bubble", surface = "light", pad = { 28, 20, 28, 42 } },
}
local BUTTON_COLOURS = { go = "green", buy = "gold", danger = "red", info = "blue", plain = "wood" }
local SCREEN_ORDER, POPUP_ORDER = 0, 100
local SPACING = 16
local LAYOUT_OPTIONS = "pad spacing align reversed stretch "
local SCROLL_OPTIONS = LAYOUT_OPTIONS .. "content horizontal cell columns rows bar movement inertia fromBottom"

local function with(base, changes)
  for key, value in pairs(changes) do base[key] = value end
  return base
end

-- Takes the components out of `p`, which keeps the child objects.
local function takeComponents(p)
  local components = {}
  for i = #p, 1, -1 do
    if p[i].component then table.insert(components, 1, table.remove(p, i)) end
  end
  return components
end

local function takeAll(p)
  local items = { table.unpack(p) }
  for i = #p, 1, -1 do p[i] = nil end
  return items
end

-- Pictures ------------------------------------------------------------------------------------------------------------

-- An empty rectangle.
ui.node = node.define("Node", "", function(name, p) return node.make(name, p, {}) end)

local IMAGE_OPTIONS = "sprite color fit blend fillMethod fillAmount detailScale"

local function image(p, fit)
  return Image {
    sprite = p.sprite, color = p.color, fit = p.fit or fit, blend = p.blend,
    fillMethod = p.fillMethod, fillAmount = p.fillAmount, detailScale = p.detailScale,
  }
end

-- A stretched or nine-sliced picture; with only a `color`, a plain box.
ui.image = node.define("Image", IMAGE_OPTIONS, function(name, p)
  p.sprite = p.sprite or p.color and "ui/white"
  return node.make(name, p, {}, { image(p) })
end)

-- A picture that keeps its shape.
ui.icon = node.define("Icon", IMAGE_OPTIONS, function(name, p)
  return node.make(name, p, { w = p.h or 64, h = p.w or 64 }, { image(p, "Contain") })
end)

-- Covers the screen. With `behindWorld`, racers and effects that stand in the world show in front of it.
ui.backdrop = node.define("Backdrop", IMAGE_OPTIONS .. " behindWorld", function(name, p)
  p.sprite = p.sprite or p.color and "ui/white"
  return node.make(name, p, {}, {
    image(p, "Cover"),
    p.behindWorld and Canvas { sortingLayer = "Background" } or false,
  })
end)

-- Its colour fading across ellipses round its middle, painted from no page: `stops` are { radius, opacity } from the
-- middle out, the radius a share of its size (0.5 reaches the middle of its edges).
ui.shade = node.define("Shade", "color stops", function(name, p)
  return node.make(name, p, {}, { RadialShade { color = p.color, stops = p.stops } })
end)

-- Darkens the edges of the screen and leaves its middle clear; `color` may make it fainter.
ui.vignette = node.define("Vignette", "color", function(name, p)
  p.color, p.stops = p.color or "#140a14", { { 0.36, 0 }, { 0.5616, 0.3 }, { 0.72, 0.8 } }
  return ui.shade(name)(p)
end)

-- A soft light in its `color`, brightest in the middle and clear at the edge of the circle or ellipse it fills.
ui.glow = node.define("Glow", "color", function(name, p)
  p.stops = { { 0, 1 }, { 0.2474, 0.55 }, { 0.4948, 0 } }
  return ui.shade(name)(p)
end)

ui.divider = node.define("Divider", "", function(name, p)
  return node.make(name, p, { h = 11 }, { Image { sprite = "ui/divider" } })
end)

ui.spinner = node.define("Spinner", "", function(name, p)
  return node.make(name, p, { w = 72, h = 72 }, {
    Image { sprite = "ui/spinner" },
    TweenAnimation { kind = "Rotate", from = 0, to = -360, seconds = 1.2, ease = "Linear", loops = -1 },
  })
end)

-- A point for rigs and effects to stand on; `scale` is the canvas units per world unit.
ui.stage = node.define("Stage", "", function(name, p)
  p.scale = p.scale or 100
  return node.make(name, p, { w = 0, h = 0 })
end)

-- Layout --------------------------------------------------------------------------------------------------------------

-- Whether the row's height or the column's width comes from outside, so that its children can span it.
local function hasDepth(p, direction)
  if direction == "column" then return p.w or (p.left and p.right) or not (p.left or p.right or p.x or p.anchor) end
  return p.h or (p.top and p.bottom)
end

local function line(p, kind, direction, pad)
  kind.fitter, kind.elastic = "LinearLayout", node.arrange(p, direction, hasDepth(p, direction))
  return LinearLayout {
    vertical = direction == "column", spacing = p.spacing or SPACING, padding = node.sides(p.pad or pad or 0),
    alignment = text.alignment(p.align or "center"), reversed = p.reversed, stretchChildren = p.stretch,
  }
end

local function grid(p)
  node.arrange(p)
  return GridLayout {
    cellSize = node.pair(p.cell), spacing = node.pair(p.spacing or SPACING), padding = node.sides(p.pad or 0),
    columns = p.columns, rows = p.rows, alignment = text.alignment(p.align or "center"),
  }
end

ui.row = node.define("Row", LAYOUT_OPTIONS, function(name, p)
  local kind = {}
  return node.make(name, p, kind, { line(p, kind, "row") })
end)

ui.column = node.define("Column", LAYOUT_OPTIONS, function(name, p)
  local kind = {}
  return node.make(name, p, kind, { line(p, kind, "column") })
end)

ui.grid = node.define("Grid", "pad spacing align cell columns rows", function(name, p)
  return node.make(name, p, { fitter = "GridLayout" }, { grid(p) })
end)

-- Takes up the spare room of a row or column.
ui.spacer = function() return ui.node "Spacer" { grow = 1 } end

-- A surface of one of the looks above. With `layout = "row"` or "column" it arranges its children within its frame.
ui.panel = node.define("Panel", LAYOUT_OPTIONS .. "look layout sprite color", function(name, p)
  local look = PANELS[p.look or "frame"] or error("there is no panel look " .. p.look)
  if look.surface == "light" then text.ink(p) end
  local kind = { surface = look.surface }
  return node.make(name, p, kind, {
    Image { sprite = p.sprite or look.sprite, color = p.color },
    p.layout and line(p, kind, p.layout, look.pad) or false,
  })
end)

local function scrollbar(horizontal)
  local place = horizontal and { left = 4, right = 4, bottom = 0, h = 12 } or { top = 4, bottom = 4, right = 0, w = 12 }
  return ui.node "Scrollbar" (with(place, { ui.image "Thumb" { sprite = "ui/scroll_thumb", active = false } }))
end

-- A scrolling list: a column, a row when `horizontal`, or a grid when given a `cell`. The children, and the rows that
-- code adds, go into the object named by `content`.
ui.scroll = node.define("Scroll", SCROLL_OPTIONS, function(name, p)
  local components = takeComponents(p)
  local inner = with(takeAll(p), {
    top = 0, left = 0, pad = p.pad or 4, spacing = p.spacing or 8,
    align = p.align or (p.horizontal and "left" or "top"),
  })
  inner[p.horizontal and "bottom" or "right"] = 0
  if p.fromBottom then inner.top, inner.bottom = nil, 0 end
  local contentName = p.content or "Content"
  local content
  if p.cell then
    content = ui.grid(contentName)(with(inner, {
      cell = p.cell, columns = p.columns, rows = p.rows or p.horizontal and 1,
    }))
  else
    inner.reversed, inner.stretch = p.reversed, p.stretch == nil and not p.horizontal or p.stretch
    content = (p.horizontal and ui.row or ui.column)(contentName)(inner)
  end

  local hasBar = p.bar ~= false
  local gutter = hasBar and 14 or 0
  return node.make(name, p, {}, {
    ScrollView {
      content = "Viewport/" .. contentName, thumb = hasBar and "Scrollbar/Thumb" or nil, movement = p.movement,
      horizontal = p.horizontal or false, vertical = not p.horizontal, inertia = p.inertia,
    },
    components,
    ui.node "Viewport" { clip = true, fill = p.horizontal and { 0, 0, 0, gutter } or { 0, 0, gutter, 0 }, content },
    hasBar and scrollbar(p.horizontal),
  })
end)

-- Controls ------------------------------------------------------------------------------------------------------------

local function buttonSprite(p, colour)
  return (p.round and "ui/button_round_" or "ui/button_") .. colour
end

local function buttonFace(name, p, height)
  local hasText = p.label ~= false and (p.label or p.text or p.term or not (p.icon or p.sprite or p.look == "none"))
  local iconSize, lift, margin = height * 0.58, height * 0.05, math.min(20, height * 0.25)
  local icon = p.icon and ui.icon { sprite = p.icon, size = iconSize, y = lift, left = hasText and margin - 4 or nil }
  local label = hasText and ui.label(p.label or (name:find("^Button") and name:gsub("^Button", "Text")) or "Text") {
    text = p.text, term = p.term, font = p.font or math.min(height * 0.42, 44), look = "heading",
    fill = { margin + (p.icon and iconSize or 0), height * 0.1, margin, height * 0.1 + 2 * lift },
  }
  return { icon or false, label or false }
end

-- Its label is named after it, "Text_Play" in "Button_Play", unless `label` names it.
ui.button = node.define("Button", "look round sprite icon text term label font interactable", function(name, p)
  local look = p.look or "go"
  local height = p.h or p.round and (p.w or 76) or 72
  local usesKitSprite = not p.sprite and look ~= "none"
  local kind = { w = p.round and height or 220, h = height, button = true, surface = "dark" }
  return node.make(name, p, kind, {
    Image { sprite = usesKitSprite and buttonSprite(p, BUTTON_COLOURS[look] or look) or p.sprite },
    UI_Button {
      pressDepth = 3, interactable = p.interactable,
      disabledSprite = usesKitSprite and buttonSprite(p, "grey") or nil,
      disabledColor = usesKitSprite and "#e0e0e0" or nil,
    },
    buttonFace(name, p, height),
  })
end)

ui.close = node.define("Button_Close", "", function(name, p)
  if not (p.left or p.right or p.x or p.anchor) then p.right, p.top = 16, p.top or 16 end
  return ui.button(name)(with({ round = true, look = "danger", icon = "ui/icon_close", size = 68 }, p))
end)

ui.toggle = node.define("Toggle", "on checkbox", function(name, p)
  return node.make(name, p, p.checkbox and { w = 44, h = 44 } or { w = 80, h = 43 }, {
    Image { sprite = p.checkbox and "ui/checkbox" or nil, raycastTarget = true },
    Toggle { isOn = p.on, onMark = "On", offMark = not p.checkbox and "Off" or nil },
    not p.checkbox and ui.image "Off" { sprite = "ui/toggle_off" },
    ui.image "On" { sprite = p.checkbox and "ui/icon_check" or "ui/toggle_on" },
  })
end)

-- A progress bar. Code sets the `fillAmount` of the image named by `fillName`, or the value of the bar's Slider.
ui.bar = node.define("Bar", "look value fillName slider text label font", function(name, p)
  local fillName, font = p.fillName or "Fill", p.font or (p.h or 30) * 0.66
  return node.make(name, p, { h = 30, surface = "dark" }, {
    Image { sprite = "ui/bar" },
    p.slider and Slider { fill = fillName, value = p.value or 0 } or false,
    ui.image(fillName) { sprite = "ui/fill_" .. (p.look or "green"), fill = 4, fillAmount = p.value or 0 },
    (p.label or p.text) and ui.label(p.label or "Text") { text = p.text, font = font, wrap = false } or false,
  })
end)

ui.slider = node.define("Slider", "look value", function(name, p)
  return node.make(name, p, { h = 44 }, {
    Image { raycastTarget = true },
    Slider { fill = "Fill", handle = "Handle", value = p.value or 0 },
    ui.image "Track" {
      sprite = "ui/slider_track", left = 14, right = 14, h = 20,
      ui.image "Fill" { sprite = "ui/fill_" .. (p.look or "gold"), fill = 3 },
    },
    ui.node "Travel" { fill = { 21, 0 }, ui.icon "Handle" { sprite = "ui/slider_knob", size = 43 } },
  })
end)

-- `text` or `term` is the placeholder's.
ui.input = node.define("Input", "text term placeholder limit multiline font", function(name, p)
  local placeholder = p.placeholder or "Placeholder"
  local shared = { font = p.font or 26, align = p.multiline and "top-left" or "left" }
  return node.make(name, p, { h = p.multiline and 160 or 56, surface = "light" }, {
    Image { sprite = "ui/input", raycastTarget = true },
    InputField {
      label = "TextArea/Typed", placeholder = "TextArea/" .. placeholder, characterLimit = p.limit,
      multiline = p.multiline, pressedColor = "#ffffff",
    },
    ui.node "TextArea" {
      fill = { 16, p.multiline and 12 or 6 }, clip = true,
      ui.label(placeholder)(with({ text = p.text, term = p.term, look = "faint" }, shared)),
      ui.label "Typed" (with({ look = "ink" }, shared)),
    },
  })
end)

-- Figures -------------------------------------------------------------------------------------------------------------

-- A balance or a price on a pill, behind its icon. `plus` names a button at its end.
ui.currency = node.define("Currency", "icon text label plus", function(name, p)
  local height = p.h or 44
  return node.make(name, p, { w = 180, h = height, surface = "dark" }, {
    Image { sprite = "ui/pill" },
    ui.icon { sprite = p.icon or "ui/icon_coin", size = height * 1.25, left = -height * 0.2 },
    ui.label(p.label or "Text_" .. name) {
      text = p.text or "0", font = height * 0.6, wrap = false, fill = { height * 1.1, 0, p.plus and height or 14, 0 },
    },
    p.plus and ui.button(p.plus) {
      round = true, icon = "ui/icon_plus", size = height * 1.1, right = -height * 0.15,
    } or false,
  })
end)

-- A red bubble on its parent's top right corner: a count when given a `label` or `text`, else an exclamation mark.
ui.badge = node.define("Badge", "text label", function(name, p)
  if not (p.left or p.right or p.x or p.anchor) then p.right, p.top = -8, p.top or -8 end
  local counts = p.label or p.text
  return node.make(name, p, { w = 38, h = 38, surface = "dark" }, {
    Image { sprite = counts and "ui/badge" or "ui/badge_alert" },
    counts and ui.label(p.label or "Text") { text = p.text, font = 22, wrap = false, fill = { 6, 0 } } or false,
  })
end)

-- A ribbon astride its parent's top edge. The name is the label's.
ui.title = node.define("Text_Title", "text term font look literal", function(name, p)
  if not (p.top or p.bottom or p.y or p.anchor) then p.top = -34 end
  return node.make("Ribbon", p, { w = 480, h = 77, surface = "dark" }, {
    Image { sprite = p.look and "ui/ribbon_" .. p.look or "ui/ribbon" },
    ui.label(name) {
      text = p.text, term = p.term, font = p.font or 36, look = "heading", literal = p.literal, wrap = false,
      fill = { 62, 4, 62, 18 },
    },
  })
end)

-- Screens -------------------------------------------------------------------------------------------------------------

-- `view` is the screen's component, or just its fields when the class is the screen's name plus "View".
local function screen(name, p, order, viewFields, children)
  local view = with({ component = name .. "View", canvasGroup = "." }, viewFields)
  view = p.view ~= false and with(view, p.view or {})
  local canvas = ui.node "Canvas" {
    size = { 1280, 720 }, Canvas { sortingOrder = p.order or order }, CanvasScaler {}, children,
  }
  return object(name) {
    active = p.active, CanvasGroup {}, view, p.components, object(p.container or "Container") { canvas },
  }
end

ui.screen = node.define("Screen", "view order container", function(name, p)
  p.components = takeComponents(p)
  return screen(name, p, SCREEN_ORDER, {}, takeAll(p))
end)

-- A dialog over a dimmed screen. Its children form a column, and without an `h` it is as tall as they are.
ui.popup = node.define("Popup", LAYOUT_OPTIONS .. "view order container dialog look close dim", function(name, p)
  p.components = takeComponents(p)
  local dialogName = p.dialog or "Dialog"
  local body = with(takeAll(p), {
    w = p.w or 680, h = p.h, x = p.x, y = p.y or -12, look = p.look, layout = "column", blocks = true,
    pad = p.pad or { 44, 62, 44, 46 }, spacing = p.spacing or 20, align = p.align,
  })
  body[#body + 1] = p.close ~= false and ui.close { right = -18, top = -18 }
  local dialogPath = (p.container or "Container") .. "/Canvas/" .. dialogName
  return screen(name, p, POPUP_ORDER, { dialogRectTransform = dialogPath }, {
    ui.image "Dimmer" { color = { 0.05, 0.03, 0.1, p.dim or 0.65 }, blocks = true },
    ui.panel(dialogName)(body),
  })
end)

return ui
