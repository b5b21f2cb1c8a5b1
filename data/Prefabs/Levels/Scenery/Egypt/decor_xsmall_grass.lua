return require("kit.segment.scenery").piece("egypt", "decor_xsmall_grass")
