-- The segments of each world, by the checkpoint that unlocks them. A world opens with its first group, which must be
-- longer than a level. Clients shuffle this list by a shared seed, so all of them must have it in the same order.
local GROUPS = {
  { "Jungle", "PROGRESS_START", {
    "Hurdles", "RollingHills", "CanopyWalk", "WaterfallLeap", "TempleSteps", "MudFlats", "Drawbridge", "RootTunnel",
    "SpearAmbush",
  } },
  { "Jungle", "PROGRESS_02", { "SteppingStones" } },
  { "Jungle", "PROGRESS_03", { "LogRun" } },
  { "Jungle", "PROGRESS_04", { "SnapperGorge", "FireWalk", "BrambleFerry" } },

  { "Egypt", "PROGRESS_02", {
    "Dunes", "CactusAlley", "StepPyramid", "ScarabCrossing", "HallOfKings", "Aqueduct", "Oasis", "Braziers", "TombGate",
  } },
  { "Egypt", "PROGRESS_03", { "Crushers" } },
  { "Egypt", "PROGRESS_05", { "SunLift", "BrokenCauseway", "SpearPit" } },

  { "Snow", "PROGRESS_03", {
    "SkiJump", "IceBlocks", "GeyserField", "Crevasses", "PineRidge", "IcicleCave", "CloudStairs", "Palisade", "SlushValley",
  } },
  { "Snow", "PROGRESS_04", { "WallOfIce" } },
  { "Snow", "PROGRESS_06", { "Sawmill", "Avalanche", "GlacierGap" } },
}
local FOLDER = "Prefabs/Levels/Segments/"

local catalogue = { m_specialSegments = {}, m_segments = {} }

for _, group in ipairs(GROUPS) do
  local world, checkpoint, names = table.unpack(group)
  for _, name in ipairs(names) do
    table.insert(catalogue.m_segments,
      { prefabPath = FOLDER .. world .. "_" .. name, theme = world:upper(), progressCheckpoint = checkpoint })
  end
end

for _, world in ipairs { "Jungle", "Egypt", "Snow" } do
  for _, kind in ipairs { "Start", "End" } do
    table.insert(catalogue.m_specialSegments,
      { prefabPath = FOLDER .. "Special/" .. world .. "_" .. kind, theme = world:upper(), specialSegmentType = kind:upper() })
  end
end

return catalogue
