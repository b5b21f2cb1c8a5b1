local look = require "kit.segment.look"

return object "WeaponCollectable" {
  object "Picture" {
    position = { 0, 1 }, look.sprite("objects/weapon_orb", "pickup", 1), look.sway("Move", { 0, 1.5, 0 }, 0.7),
  },
}
