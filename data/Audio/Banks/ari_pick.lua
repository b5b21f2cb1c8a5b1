return require("kit.sound").voice("ari_pick")
