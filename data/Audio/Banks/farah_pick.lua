return require("kit.sound").voice("farah_pick")
