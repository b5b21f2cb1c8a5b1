return require("kit.sound").placed("Spawn_Wolf")
