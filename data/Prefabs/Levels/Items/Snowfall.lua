-- It hangs on the race camera, and sows most of its flakes ahead of the view since the camera soon gets there.
return object "Snowfall" {
  object "Flakes" {
    position = { 12, 2 },
    ParticleEmitter {
      sprites = { "particles/snowflake", "particles/dot", "particles/dot" }, sortingLayer = "Foreground",
      loop = true, prewarm = true, worldSpace = true, rate = 110, area = { 76, 26 },
      direction = 250, spread = 30, speed = { 2, 4.5 }, sway = 0.4, lifetime = { 1.8, 2.6 },
      size = { 0.18, 0.5 }, spin = { -90, 90 }, colorOverLife = { "#ffffff00", "#ffffffe0", "#ffffffe0", "#ffffff00" },
    },
  },
}
