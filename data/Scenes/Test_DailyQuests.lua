local bench = require "kit.bench"

return bench.scene { Test_DailyQuests {}, logIn = true, log = true, hint = "1: replace the easy quest" }
