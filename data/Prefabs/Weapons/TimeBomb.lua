local weapon = require "kit.weapon"

return weapon.projectile("WEAPON_TIME_BOMB", 0.5, {
  weapon.picture("Bomb", "time_bomb", 3, {
    weapon.throb("Scale", 1, 1.2, 0.14),
    weapon.throb("Tint", "#ffffff", "#ff8070", 0.14),
  }),
})
