-- Each way into the store opens its tab at the first tile, and over another screen's panel the store's close button
-- hides that panel's own.
local start, home = require "start", require "home"

local function title() return text("ShopOverlay/Text_Shop") end

local function shelf_start_shows(tab)
  local shelf = find("ShopOverlay/Viewport/" .. tab).transform
  local at = shelf.anchoredPosition[1]
  wheel(0.5, 0.5, 20)
  wait(0.3)
  return math.abs(shelf.anchoredPosition[1] - at) < 1
end

-- In the canvas's own units, which are the pixels of a 1280 by 720 window.
local function close_buttons_apart(below)
  local a, b = find(below .. "/Button_Close").transform.worldPosition, find("ShopOverlay/Button_Close").transform.worldPosition
  local scale = find("ShopOverlay/Canvas").transform.scale[1]
  return math.max(math.abs(a[1] - b[1]), math.abs(a[2] - b[2])) / scale
end

local cases = {
  { way = { "Button_Currency" }, tab = "Coins" },
  { way = { "InventoryOpenBtn" }, tab = "Gear" },
  { way = { "Button_Currency", "GearSelect" }, tab = "Gear" },
  { way = { "InventoryOpenBtn", "CoinsSelect", "DiamondsSelect" }, tab = "Diamonds" },
  { way = { "Button_Cards", "Cards/Button_Shop" }, tab = "Gear", over = "Cards" },
}

start.to_home()
for _, case in ipairs(cases) do
  local way = table.concat(case.way, ", ")
  home.press(table.unpack(case.way))
  assert(title() == case.tab, way .. " opens " .. title())
  assert(shelf_start_shows(case.tab), way .. " opens its shelf scrolled away from the first tile")
  if case.over then
    local apart = close_buttons_apart(case.over)
    assert(apart < 4, way .. ": two close buttons, " .. apart .. " apart")
  end
  home.press("ShopOverlay/Button_Close")
  if case.over then home.press(case.over .. "/Button_Close") end
  start.clear_home()
end
