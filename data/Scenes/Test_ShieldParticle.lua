local bench = require "kit.bench"

return bench.scene { Test_ShieldParticle {}, bench.track(-30, 600), at = { 0, 0.5 }, race = true }
