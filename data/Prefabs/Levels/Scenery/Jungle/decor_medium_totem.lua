return require("kit.segment.scenery").piece("jungle", "decor_medium_totem")
