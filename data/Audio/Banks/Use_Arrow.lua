return require("kit.sound").placed("Use_Arrow")
