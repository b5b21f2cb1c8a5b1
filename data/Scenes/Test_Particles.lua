local bench = require "kit.bench"

return bench.scene { Test_Particles {}, log = true, hint = "A timer fires at random." }
