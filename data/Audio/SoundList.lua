-- Every template in Audio/Banks/ can be played. These say how many copies of a sound may play at once.
local USUAL_LIMIT = 4
local limits = {
  Button_Tap = 2,
  Character_Steps = 6,
  Collect_Star = 5,
  Music_ProgressScreen = 1,
  Pet_Step = 6,
  PurchaseFX = 2,
  Use_Axe = 6,
}

local items = {}
for _, id in ipairs(list("Audio/Banks", ".lua")) do
  items[#items + 1] = { id = id, template = "Audio/PooledBank", MaxInstances = limits[id] or USUAL_LIMIT }
end

return { id = "SoundList", items = items }
