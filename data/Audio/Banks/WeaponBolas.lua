return require("kit.sound").placed("WeaponBolas")
