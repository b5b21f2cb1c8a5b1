local weapon = require "kit.weapon"

return weapon.projectile("WEAPON_TEAR_GAS_GRENADE", 0.4, { weapon.picture("Grenade", "tear_gas_grenade", 3) })
