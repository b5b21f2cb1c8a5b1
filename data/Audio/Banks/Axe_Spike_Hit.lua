return require("kit.sound").placed("Axe_Spike_Hit")
