return require("kit.segment.stages").finish "Jungle"
