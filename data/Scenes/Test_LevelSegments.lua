local bench = require "kit.bench"

return bench.scene {
  Test_LevelSegments {
    balance = "Data/GameBalance", levelAssets = "Data/LevelAssets", levelBackgrounds = "Data/Backgrounds",
    levelSegmentListData = "Data/LevelSegmentList",
    theme = "JUNGLE", MinPlayerLevel = 1, levelLength = 150, useRandomLevelSeed = true,
  },
  keys = { F1 = "BuildLevel" },
  camera = { position = { 140, 10 }, size = 95 },
  hint = "F1: build a level",
}
