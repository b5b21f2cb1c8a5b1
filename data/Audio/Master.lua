-- The mixer. Fades take a group's parameter to and from 0, so those are factors; videos silence the master in decibels.
-- The master leaves headroom for a race: music, four racers and their weapons at once.
return {
  groups = {
    { path = "Master", parameter = "MasterVolume", volume = -4, decibels = true },
    { path = "Master/SFX", parameter = "SFXVolume", volume = 1 },
    { path = "Master/Music", parameter = "MusicVolume", volume = 1 },
  },
}
