return require("kit.segment.stages").start "Snow"
