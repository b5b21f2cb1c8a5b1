-- Makes a sprite table of every picture in a folder of art/icons.
return function(folder)
  local sprites = {}
  for i, name in ipairs(list("art/icons/" .. folder, ".svg")) do sprites[i] = "icons/" .. folder .. "/" .. name end
  return { sprites = sprites }
end
