-- A hero's body, for racers and for the screens. It shows nothing until its Inventory is loaded.
local rig = require "kit.rig"

return object "CharacterAnimation" {
  object "CharacterRig" {
    layer = "Player",
    Inventory {},
    FaceExpression { inventory = "." },
    SoundSet {},
    Animator { controller = "Animations/Hero" },
    rig.hero_skeleton(),
  },
}
