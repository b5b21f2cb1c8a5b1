return require("kit.sound").voice("ari_win")
