local bench = require "kit.bench"

return bench.scene { Test_AssetPool {}, camera = { size = 3 }, hint = "Stars are collected in bursts, with rests between." }
