return require("kit.sound").voice("imhotep_kill")
