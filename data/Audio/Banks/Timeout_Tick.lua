return require("kit.sound").flat("Timeout_Tick")
