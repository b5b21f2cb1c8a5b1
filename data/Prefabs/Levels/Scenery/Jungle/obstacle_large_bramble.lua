return require("kit.segment.scenery").piece("jungle", "obstacle_large_bramble")
