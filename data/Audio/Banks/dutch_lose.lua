return require("kit.sound").voice("dutch_lose")
