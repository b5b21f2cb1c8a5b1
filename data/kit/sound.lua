-- The kinds of sound bank (Audio/Banks/) and of sound set (Audio/SoundSets/).
local sound = {}

-- A kind of bank takes the name of a baked sound and, optionally, AudioSource fields of its own.
local function bank_kind(group, defaults)
  return function(name, own)
    local source = { output = { mixer = "Audio/Master", group = group } }
    for field, value in pairs(defaults) do source[field] = value end
    for field, value in pairs(own or {}) do source[field] = value end
    return object(name) { AudioSource(source), SoundBank { samples = { name } } }
  end
end

sound.music = bank_kind("Music", { volume = 0.5, loop = true })
sound.ambience = bank_kind("SFX", { volume = 0.7, loop = true })
sound.voice = bank_kind("SFX", { volume = 0.9 })
sound.flat = bank_kind("SFX", {})
sound.placed = bank_kind("SFX", { spatialBlend = 1, maxDistance = 30 })
sound.placed_loop = bank_kind("SFX", { spatialBlend = 1, maxDistance = 24, loop = true })

function sound.hero_set(id)
  return {
    id = id,
    sets = {
      { actionID = "STEP", id = "CHARACTER_STEPS" },
      { actionID = "LAND", id = "CHARACTER_LAND" },
      { actionID = "JUMP", id = "CHARACTER_JUMP" },
    },
  }
end

-- `call` is what the pet says when it is mounted.
function sound.pet_set(id, call)
  return {
    id = id,
    sets = {
      { actionID = "STEP", id = "PET_STEP" },
      { actionID = "LAND", id = "CHARACTER_LAND" },
      { actionID = "JUMP", id = "PET_JUMP" },
      { actionID = "MOUNT_PET", id = call },
    },
  }
end

return sound
