local weapon = require "kit.weapon"

return object "Weapon_Shield" {
  weapon.picture("Bubble", "shield_bubble", 5, { position = { 0, 1.6 }, weapon.throb("Scale", 1.04, 1.12, 0.5) }),
}
