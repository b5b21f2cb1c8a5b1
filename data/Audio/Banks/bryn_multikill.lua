return require("kit.sound").voice("bryn_multikill")
