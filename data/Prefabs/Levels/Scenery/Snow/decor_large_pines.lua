return require("kit.segment.scenery").piece("snow", "decor_large_pines")
