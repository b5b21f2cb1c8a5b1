local weapon = require "kit.weapon"

return weapon.laid("WEAPON_PRESSURE_MINE", 1.6, {
  weapon.picture("Mine", "pressure_mine", 1),
  weapon.picture("Light", "pressure_mine_light", 2, { position = { 0, 0.75 }, weapon.throb("Fade", 0.15, 1, 0.3) }),
})
