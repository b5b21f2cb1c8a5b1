local weapon = require "kit.weapon"

return weapon.trap("WEAPON_JUNGLE_TRAP", "jungle")
