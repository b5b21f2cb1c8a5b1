-- What all widgets of the UI kit share: how they are called, placed, and arranged by a row or column.

local node = {}

local COMMON = "left right top bottom fill x y w h size anchor pivot grow active scale rotation tag alpha clip blocks "
  .. "button event calls"
local AXES = {
  { near = "left", far = "right", offset = "x", length = "w", fit = "fitWidth" },
  { near = "bottom", far = "top", offset = "y", length = "h", fit = "fitHeight" },
}

-- What the kit remembers of the objects that it made, for the containers that they end up in.
local notes = setmetatable({}, { __mode = "k" })

function node.notes(object)
  return notes[object] or {}
end

function node.pair(value)
  return type(value) == "number" and { value, value } or value
end

-- One number, { sideways, up and down } or { left, top, right, bottom }.
function node.sides(value)
  value = node.pair(value)
  return #value == 2 and { value[1], value[2], value[1], value[2] } or value
end

-- The children and components of a table, without nesting and without `false`.
function node.items(list, into)
  into = into or {}
  for _, item in ipairs(list) do
    if item and (item.object or item.component) then
      into[#into + 1] = item
    elseif item then
      node.items(item, into)
    end
  end
  return into
end

-- The object's component of that type, added when it has none.
function node.component(object, name)
  for _, item in ipairs(object) do
    if item.component == name then return item end
  end
  object[#object + 1] = { component = name }
  return object[#object]
end

local function normalise(p)
  if p.size then
    local size = node.pair(p.size)
    p.w, p.h = p.w or size[1], p.h or size[2]
  end
  if p.fill then
    local inset = node.sides(p.fill == true and 0 or p.fill)
    p.left, p.top = p.left or inset[1], p.top or inset[2]
    p.right, p.bottom = p.right or inset[3], p.bottom or inset[4]
  end
end

-- Makes a widget's constructor, which is called as `widget "Name" { ... }` or `widget { ... }`.
function node.define(defaultName, options, build)
  local known = {}
  for option in (COMMON .. " " .. options):gmatch("%S+") do known[option] = true end

  local function make(name, given)
    local p = node.items(given)
    for key, value in pairs(given) do
      if type(key) == "string" then
        if not known[key] then error(('%s "%s" has no option "%s"'):format(defaultName, name, key), 3) end
        p[key] = value
      end
    end
    normalise(p)
    return build(name, p)
  end

  return function(first)
    if type(first) == "table" then return make(defaultName, first) end
    return function(given) return make(first, given) end
  end
end

-- Gives anchor min, anchor max, pivot, size delta and position along one axis, and whether the content sets the size.
local function placeAlong(index, p, kind)
  local axis = AXES[index]
  local near, far, offset = p[axis.near], p[axis.far], p[axis.offset]
  local length = p[axis.length] or kind[axis.length]
  local pinned = near or far or offset or p.anchor
  local fits = not length and pinned and not (near and far) and kind.fitter ~= nil and (index == 2 or not kind.isText)
  local pivot = p.pivot and p.pivot[index]

  if (near and far) or not (length or fits) then
    near, far, pivot = near or 0, far or 0, pivot or 0.5
    return 0, 1, pivot, -near - far, near - (near + far) * pivot + (offset or 0)
  end
  local anchor = near and 0 or far and 1 or p.anchor and p.anchor[index] or 0.5
  length = length or 0
  pivot = pivot or (fits and (near or far) and anchor) or 0.5
  local position = near and near + length * pivot or far and -far - length * (1 - pivot) or 0
  return anchor, anchor, pivot, length, position + (offset or 0), fits
end

local function addBehaviour(object, p, kind)
  if p.button or kind.button then
    local button = node.component(object, "UI_Button")
    button.eventName, button.calls = p.event or button.eventName, p.calls or button.calls
  end
  if p.button or kind.button or p.blocks then node.component(object, kind.graphic or "Image").raycastTarget = true end
  if p.alpha then node.component(object, "CanvasGroup").alpha = p.alpha end
  if p.clip then node.component(object, "RectMask") end
end

-- Builds the object from the widget's own `parts` and what its author wrote in `p`. `kind` describes the widget:
--   w, h      its size unless given
--   fitter    the component that can size it to its content
--   elastic   the axes, `w` and `h`, along which that content has no size
--   graphic   the component that catches the pointer
--   surface   "light" or "dark", when texts lie on it
function node.make(name, p, kind, parts)
  local rect = RectTransform { anchorMin = {}, anchorMax = {}, pivot = {}, sizeDelta = {}, anchoredPosition = {} }
  local object = node.items { rect, parts or false, { table.unpack(p) } }
  object.object, object.active, object.scale, object.rotation, object.tag = name, p.active, p.scale, p.rotation, p.tag

  for i, axis in ipairs(AXES) do
    local fits
    rect.anchorMin[i], rect.anchorMax[i], rect.pivot[i], rect.sizeDelta[i], rect.anchoredPosition[i], fits =
      placeAlong(i, p, kind)
    if fits then node.component(object, kind.fitter)[axis.fit] = true end
  end
  addBehaviour(object, p, kind)
  if p.grow then node.component(object, "LayoutElement").flexible = p.grow == true and 1 or p.grow end

  notes[object] = {
    p = p,
    kind = kind,
    floats = p.left or p.right or p.top or p.bottom or p.x or p.y or p.anchor,
  }
  return object
end

-- A child without a size of its own spans the line, and is as long as its content or else takes the spare room.
-- Gives whether it leaves its size to the line: along it, and across it.
local function joinLine(child, along, across, hasDepth)
  local p, kind = notes[child].p, notes[child].kind
  local function unsized(axis) return not (p[axis.length] or kind[axis.length]) end
  local function measurable(axis) return kind.fitter and not (kind.elastic and kind.elastic[axis.length]) end

  local spans = unsized(across) and (hasDepth or not measurable(across))
  local grows = p.grow or unsized(along) and not measurable(along)
  if spans then
    node.component(child, "LayoutElement").stretch = true
  elseif unsized(across) then
    node.component(child, kind.fitter)[across.fit] = true
  end
  if grows and not p.grow then
    node.component(child, "LayoutElement").flexible = 1
  elseif unsized(along) and not grows then
    node.component(child, kind.fitter)[along.fit] = true
  end
  return grows, spans
end

-- Prepares the children of a row, a column or a grid (`direction` nil). One that names a place of its own keeps it.
-- Gives the axes along which the children have no size that the line could be fitted to.
function node.arrange(children, direction, hasDepth)
  local along, across = AXES[direction == "row" and 1 or 2], AXES[direction == "row" and 2 or 1]
  local anyGrows, allSpan = false, nil
  for _, child in ipairs(children) do
    if node.notes(child).floats then
      node.component(child, "LayoutElement").ignoreLayout = true
    elseif direction and notes[child] then
      local grows, spans = joinLine(child, along, across, hasDepth)
      anyGrows, allSpan = anyGrows or grows, allSpan ~= false and spans
    end
  end
  return { [along.length] = anyGrows, [across.length] = allSpan }
end

return node
