return require("kit.sound").voice("farah_lose")
