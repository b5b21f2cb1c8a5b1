local bench = require "kit.bench"

return bench.scene { Test_JobManager {}, log = true, hint = "A: start, pause and resume the loop" }
