return require("kit.segment.scenery").piece("snow", "decor_small_signpost")
