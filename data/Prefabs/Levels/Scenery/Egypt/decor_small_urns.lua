return require("kit.segment.scenery").piece("egypt", "decor_small_urns")
