local weapon = require "kit.weapon"

-- At rest the knuckles meet at the height of a racer's middle.
return object "Weapon_Fists" {
  weapon.picture("weaponFists_Above", "fist_above", 10, { position = { 0, 1.4 } }),
  weapon.picture("weaponFists_Below", "fist_below", 10, { position = { 0, 1.4 } }),
}
