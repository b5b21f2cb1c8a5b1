return require("kit.segment.stages").finish "Egypt"
