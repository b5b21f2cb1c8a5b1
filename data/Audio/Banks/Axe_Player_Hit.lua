return require("kit.sound").placed("Axe_Player_Hit")
