return require("kit.sound").voice("imhotep_pick")
