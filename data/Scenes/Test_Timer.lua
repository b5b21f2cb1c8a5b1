local bench = require "kit.bench"

return bench.scene { Test_Timer {}, camera = { size = 3 }, hint = "A timer ends the effect after three seconds." }
