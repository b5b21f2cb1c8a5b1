-- A pet's body. It shows nothing until its Inventory is loaded.
local rig = require "kit.rig"

return object "PetAnimation" {
  -- Where the rider's origin goes, so that the hips rest in the saddle.
  object "MountPosition" { position = rig.at(-25, 90) },
  object "PetRig" {
    scale = 1.15,
    layer = "Player",
    Inventory {},
    SoundSet {},
    Animator { controller = "Animations/Pet" },
    rig.pet_skeleton(),
  },
}
