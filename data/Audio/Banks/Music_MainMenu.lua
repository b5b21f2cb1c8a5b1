return require("kit.sound").music("Music_MainMenu")
