local bench = require "kit.bench"

local SEGMENT = "Jungle_Drawbridge"

return object "PlayTestSegment" {
  PlayTestSegment {
    testTheme = SEGMENT:match("^%a+"):upper(),
    MinPlayerLevel = 10, CharacterID = "dutch", Pet = "wolf", RandomBotID = false, startSkills = {},
    gameBalance = "Data/GameBalance", assets = "Data/LevelAssets", segmentList = "Data/LevelSegmentList",
    levelBackgrounds = "Data/Backgrounds", parallax = "Parallax",
  },
  include("Prefabs/Levels/Segments/" .. SEGMENT),
  bench.race_camera(),
  bench.canvas {
    bench.hint "A: race    S: watch    D: add a bot    R: back to the start    P: pause, then arrows (Shift: faster), = and -",
  },
}
