return require("kit.segment.scenery").piece("jungle", "obstacle_small_stakes")
