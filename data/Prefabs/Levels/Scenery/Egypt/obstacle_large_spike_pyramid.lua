return require("kit.segment.scenery").piece("egypt", "obstacle_large_spike_pyramid")
