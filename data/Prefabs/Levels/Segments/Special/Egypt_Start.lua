return require("kit.segment.stages").start "Egypt"
