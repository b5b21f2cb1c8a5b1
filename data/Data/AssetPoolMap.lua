-- Every kind of object that AssetPool.Get can hand out, one to a line:
--
--   { id = "Die", resourcePath = "Prefabs/Particles/Die", category = "GAME", preAllocateCount = 4 },
--
-- A race makes preAllocateCount idle objects of each "GAME" kind (the default) before it starts, and frees them after.
-- "UI" kinds are freed on weak devices when a screen closes, and "BOOT" kinds never.
return { data = {
  -- Particle effects

  -- Levels

  -- Racers
  { id = "CharacterAnimation", resourcePath = "Prefabs/Characters/CharacterAnimation", category = "UI" },
  { id = "PetAnimation", resourcePath = "Prefabs/Characters/PetAnimation", preAllocateCount = 4 },

  -- Weapons and skills

  -- Lobby and race screens

  -- Settings and dialogs

  -- Home, store, gear and cards

  -- Quests and leagues

  -- Friends, chat and news

} }
