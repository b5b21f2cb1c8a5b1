return require("kit.segment.scenery").piece("jungle", "decor_large_tree")
