local weapon = require "kit.weapon"

return weapon.projectile("WEAPON_GLAIVE", 0.85, { weapon.picture("Blade", "glaive", 4) })
