return require("kit.segment.scenery").piece("jungle", "decor_xsmall_mushrooms")
