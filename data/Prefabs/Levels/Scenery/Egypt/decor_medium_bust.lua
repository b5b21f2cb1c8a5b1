return require("kit.segment.scenery").piece("egypt", "decor_medium_bust")
