-- Every template in Prefabs/Levels/Scenery/<World>/ can fill a slot. Its name gives its kind and its size.
local catalogue = { decorations = {}, obstacles = {} }

for _, world in ipairs { "Jungle", "Egypt", "Snow" } do
  local folder = "Prefabs/Levels/Scenery/" .. world
  for _, name in ipairs(list(folder, ".lua")) do
    local kind, size = name:match "^(%a+)_(%a+)_"
    table.insert(kind == "obstacle" and catalogue.obstacles or catalogue.decorations,
      { theme = world:upper(), size = size:upper(), path = folder .. "/" .. name })
  end
end

return catalogue
