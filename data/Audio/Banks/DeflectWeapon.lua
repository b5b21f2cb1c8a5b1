return require("kit.sound").placed("DeflectWeapon")
