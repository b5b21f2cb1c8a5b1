local bench = require "kit.bench"

return bench.scene { Test_Heatmap {}, logIn = true, log = true, hint = "Click: record a touch    Right click: upload" }
