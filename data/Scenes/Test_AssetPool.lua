local bench = require "kit.bench"

-- The effects of pick-ups are shown only where a race camera sees them.
return bench.scene { Test_AssetPool {}, race = true, hint = "Stars are collected in bursts, with rests between." }
