local bench = require "kit.bench"

return bench.scene { Test_StackTest {}, log = true, hint = "A flow fetches the backend's root page, and breaks unless it is HTML5." }
