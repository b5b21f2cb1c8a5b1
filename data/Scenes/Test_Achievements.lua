local bench = require "kit.bench"

return bench.scene { Test_Achievements { data = "Data/Achievements" } }
