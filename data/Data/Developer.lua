-- Switches for development, read only when the game runs with --editor. See src/game/devtools/Developer.cpp.
return {
  deployment = "DEVELOPMENT",
  RunAsPlatform = "ANDROID", -- "NONE" fetches nothing from the backend, not even the economy.
  language = "English",
  useDevPhoton = false,
  useDevSkillData = true,
  useGameGuard = true,
  AutoSaveSceneOnPlay = false,
  useHeatmap = false,
  useFakeGooglePlay = false,
  fakeGooglePlayID = "999999",
  debugJson = false,
  overwriteLevelLength = false,
  levelLength = 600,
  alwaysShowLobbyTutorial = false,
  alwaysShowIntroAndTutorial = false,
  alwaysSkipIntro = false,
  alwaysSkipTutorial = false,
  setLowDeviceProfile = false,
  setLowDeviceIphone = false,
  keyMap = {}, -- For example { { key = "1", skill = "<a skill's id>" } }
}
