return require("kit.sound").placed("FireSwoosh")
