return require("kit.segment.scenery").piece("snow", "obstacle_large_glacier")
