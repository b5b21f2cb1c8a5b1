return object "Main" {
  object "Boot" {
    GameBoot {
      m_gameBalanceData = "Data/GameBalance",
      m_achievements = "Data/Achievements",
      assets = "Data/LevelAssets",
      levelBackgrounds = "Data/Backgrounds",
      levelSegmentList = "Data/LevelSegmentList",
    },
  },
  object "MenuCamera" { Camera { backgroundColor = "#14464a", priority = -1 } },
  include "Prefabs/Misc/Notifications",
}
