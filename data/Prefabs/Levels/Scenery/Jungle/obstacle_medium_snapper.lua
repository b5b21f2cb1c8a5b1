return require("kit.segment.scenery").piece("jungle", "obstacle_medium_snapper")
