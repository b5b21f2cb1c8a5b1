return require("kit.segment.scenery").piece("egypt", "obstacle_xsmall_blades")
