local bench = require "kit.bench"

return bench.scene { Test_Cache { model = "Adventurer" }, bench.hero "Hero", camera = { size = 3 } }
