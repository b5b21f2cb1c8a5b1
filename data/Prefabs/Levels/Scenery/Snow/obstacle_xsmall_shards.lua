return require("kit.segment.scenery").piece("snow", "obstacle_xsmall_shards")
