local bench = require "kit.bench"

local body = include "Prefabs/Characters/CharacterAnimation"
local rig = body[1]
table.insert(rig, Test_CharacterAnimationStates {})
body.position = { 0, -1.7 }

return bench.scene {
  Test_Cache { model = "Adventurer" }, body,
  camera = { size = 3.5 },
  hint = "1: idle    2: run    3: die    4: jump    5: fall",
}
