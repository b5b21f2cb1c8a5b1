return require("kit.sound").flat("gear_equip")
