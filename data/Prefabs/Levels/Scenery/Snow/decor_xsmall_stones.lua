return require("kit.segment.scenery").piece("snow", "decor_xsmall_stones")
