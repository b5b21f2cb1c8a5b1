return require("kit.segment.scenery").piece("snow", "obstacle_small_palisade")
