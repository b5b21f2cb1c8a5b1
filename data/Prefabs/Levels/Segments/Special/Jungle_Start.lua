return require("kit.segment.stages").start "Jungle"
