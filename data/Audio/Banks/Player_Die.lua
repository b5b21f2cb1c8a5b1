return require("kit.sound").placed("Player_Die")
