return require("kit.segment.scenery").piece("egypt", "obstacle_medium_spears")
