return require("kit.sound").voice("cleo_win")
