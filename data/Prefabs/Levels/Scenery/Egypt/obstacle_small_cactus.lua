return require("kit.segment.scenery").piece("egypt", "obstacle_small_cactus")
