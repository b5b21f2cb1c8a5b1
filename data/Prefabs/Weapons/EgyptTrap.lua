local weapon = require "kit.weapon"

return weapon.trap("WEAPON_EGYPT_TRAP", "egypt")
