return require("kit.sound").music("Music_Snow_Track1")
