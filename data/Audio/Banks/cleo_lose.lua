return require("kit.sound").voice("cleo_lose")
