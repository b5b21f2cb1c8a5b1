local bench = require "kit.bench"

return bench.scene { Test_NetworkRequest {}, log = true, hint = "The backend's root is fetched twice a second." }
