return require("kit.segment.scenery").piece("egypt", "decor_large_palms")
