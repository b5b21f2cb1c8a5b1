local weapon = require "kit.weapon"

return weapon.projectile("WEAPON_BOLAS", 0.85, { weapon.picture("Bolas", "bolas", 4) })
