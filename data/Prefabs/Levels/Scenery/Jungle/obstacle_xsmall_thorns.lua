return require("kit.segment.scenery").piece("jungle", "obstacle_xsmall_thorns")
