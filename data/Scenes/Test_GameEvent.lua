local bench = require "kit.bench"

return bench.scene { Test_GameEvent {}, log = true, hint = "A pet is mounted again and again. After five seconds nobody listens." }
