return require("kit.segment.scenery").piece("snow", "obstacle_medium_crystals")
