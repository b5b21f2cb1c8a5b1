return require("kit.sound").placed("SpearThrow")
