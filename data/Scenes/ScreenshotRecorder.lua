local bench = require "kit.bench"

-- S saves a picture to Screenshots/. Widgets would be in it too, so this scene has none.
return bench.scene {
  Test_Cache { model = "dutch" }, bench.hero "Hero",
  object "Recorder" { Camera { backgroundColor = "#14464a", orthographicSize = 2.5, priority = 1 }, ScreenshotRecorder {} },
}
