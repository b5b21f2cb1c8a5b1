return require("kit.sound").flat("Player_Connected")
