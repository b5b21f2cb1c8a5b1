-- The looks of the UI kit's texts.

local node = require "kit.ui.node"

local text = {}

text.LOOKS = {
  light = { color = "#ffffff", bold = true, outline = 0.09 },
  ink = { color = "#5a3418" },
  faint = { color = "#9a7650" },
  heading = { color = "#ffffff", bold = true, outline = 0.1, shadow = 0.07 },
  gold = { color = "#ffd83d", bold = true, outline = 0.1, shadow = 0.07 },
  good = { color = "#8cec52", bold = true, outline = 0.09 },
  error = { color = "#c62f24" },
}
text.ALIGNMENTS = {
  ["top-left"] = "TopLeft", top = "Top", ["top-right"] = "TopRight",
  left = "Left", center = "Center", right = "Right",
  ["bottom-left"] = "BottomLeft", bottom = "Bottom", ["bottom-right"] = "BottomRight",
}

local FONT_SIZE = 28
local SMALLEST_SHARE = 0.45

local function dress(label, p, lookName)
  local look = text.LOOKS[lookName] or error("there is no text look " .. lookName)
  label.color = p.color or look.color
  label.style.bold = p.bold == nil and (look.bold or false) or p.bold
  label.style.outline, label.style.shadow = p.outline or look.outline or 0, look.shadow or 0
end

function text.alignment(name)
  return text.ALIGNMENTS[name] or error("there is no alignment " .. name)
end

text.label = node.define("Text", "text term font look color bold outline align wrap literal shrink", function(name, p)
  local size = p.font or FONT_SIZE
  local label = Label {
    text = p.text or "",
    style = {
      size = size,
      minSize = p.shrink == false and 0 or size * SMALLEST_SHARE,
      wrap = p.wrap ~= false,
      richText = not p.literal,
      alignment = text.alignment(p.align or "center"),
    },
  }
  dress(label, p, p.look or "light")
  local kind = { graphic = "Label", fitter = "ContentFitter", isText = true }
  return node.make(name, p, kind, { label, p.term and LocalizedLabel { term = p.term } or false })
end)

-- Writes in ink the texts that lie on a light surface and were given no look.
function text.ink(items)
  for _, item in ipairs(items) do
    local notes = node.notes(item)
    if notes.kind and notes.kind.isText and not notes.p.look then
      dress(node.component(item, "Label"), notes.p, "ink")
    end
    if item.object and not (notes.kind and notes.kind.surface) then text.ink(item) end
  end
end

return text
