return object "RaceCamera" {
  position = { 0, 5.68, -20 },
  Camera { orthographicSize = 7.68, priority = 1 },
  LevelCamera {},
  LevelCameraEvents {},
}
