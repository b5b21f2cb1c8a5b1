return require("kit.sound").flat("dummy")
