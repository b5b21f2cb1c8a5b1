return require("kit.segment.stages").finish "Snow"
