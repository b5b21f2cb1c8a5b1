return require("kit.sound").music("Music_Egypt_Track1")
