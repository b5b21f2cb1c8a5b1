return require("kit.sound").flat("Race_Counter")
