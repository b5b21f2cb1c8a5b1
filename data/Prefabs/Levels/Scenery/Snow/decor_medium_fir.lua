return require("kit.segment.scenery").piece("snow", "decor_medium_fir")
