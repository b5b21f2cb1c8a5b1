return require("kit.sound").music("Music_Jungle_Track1")
