local weapon = require "kit.weapon"

return weapon.projectile("WEAPON_ARROW", 0.5, { weapon.picture("Arrow", "homing_arrow", 4, { position = { -0.8, 0 } }) })
