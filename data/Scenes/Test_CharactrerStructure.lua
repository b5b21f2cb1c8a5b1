local bench = require "kit.bench"

return bench.scene { Test_CharactrerStructure { model = "Valkyrie" }, bench.hero "CharacterProfile", camera = { size = 3 } }
