return require("kit.sound").flat("Collect_Star")
