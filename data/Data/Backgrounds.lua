-- The layers are cropped to overlap one another, so all of them keep the camera's height.
local DEPTHS = { sky = 300, layer_clouds = 292, layer_far = 282, layer_mid = 258, layer_near = 225, layer_canopy = 215 }

local function background(world, pictures)
  local layers = {}
  for i, picture in ipairs(pictures) do
    layers[i] = {
      spritePaths = { "worlds/" .. world:lower() .. "/" .. picture .. ".svg" },
      depth = DEPTHS[picture], isWrapping = picture ~= "sky", disableVerticalParallax = true,
    }
  end
  return { theme = world:upper(), name = world .. "Background", layers = layers }
end

return {
  backgroundList = {
    background("Jungle", { "sky", "layer_clouds", "layer_far", "layer_mid", "layer_near", "layer_canopy" }),
    background("Egypt", { "sky", "layer_clouds", "layer_far", "layer_mid", "layer_near" }),
    background("Snow", { "sky", "layer_clouds", "layer_far", "layer_mid", "layer_near" }),
  },
}
