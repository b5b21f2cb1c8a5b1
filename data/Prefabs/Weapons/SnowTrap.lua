local weapon = require "kit.weapon"

return weapon.trap("WEAPON_SNOW_TRAP", "snow")
