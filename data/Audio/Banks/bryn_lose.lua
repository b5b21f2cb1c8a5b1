return require("kit.sound").voice("bryn_lose")
