return require("kit.segment.scenery").piece("jungle", "decor_small_leaves")
