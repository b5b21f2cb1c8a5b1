-- Every kind of object that AssetPool.Get can hand out, one to a line:
--
--   { id = "Die", resourcePath = "Prefabs/Particles/Die", category = "GAME", preAllocateCount = 4 },
--
-- A race makes preAllocateCount idle objects of each "GAME" kind (the default) before it starts, and frees them after.
-- "UI" kinds are freed on weak devices when a screen closes, and "BOOT" kinds never.
return { data = {
  -- Particle effects

  -- Levels
  { id = "StarCollectable", resourcePath = "Prefabs/Levels/Items/StarCollectable", preAllocateCount = 160 },
  { id = "WeaponCollectable", resourcePath = "Prefabs/Levels/Items/WeaponCollectable", preAllocateCount = 10 },
  { id = "Collectable", resourcePath = "Prefabs/Levels/Items/Collectable", preAllocateCount = 12 },
  { id = "Snowfall", resourcePath = "Prefabs/Levels/Items/Snowfall" },

  -- Racers
  { id = "CharacterAnimation", resourcePath = "Prefabs/Characters/CharacterAnimation", category = "UI" },
  { id = "PetAnimation", resourcePath = "Prefabs/Characters/PetAnimation", preAllocateCount = 4 },

  -- Weapons and skills

  -- Lobby and race screens

  -- Settings and dialogs
  { id = "TransparentOverlay", resourcePath = "Prefabs/UI/TransparentOverlay", category = "UI" },
  { id = "PointArrow", resourcePath = "Prefabs/UI/PointArrow", category = "UI" },
  { id = "NotificationMessage", resourcePath = "Prefabs/UI/NotificationMessage", category = "BOOT" },
  { id = "LanguageButton", resourcePath = "Prefabs/UI/Settings/LanguageButton", category = "UI" },
  { id = "ProgressReward_coins", resourcePath = "Prefabs/UI/Progress/ProgressReward_coins", category = "UI" },
  { id = "ProgressReward_diamonds", resourcePath = "Prefabs/UI/Progress/ProgressReward_diamonds", category = "UI" },

  -- Home, store, gear and cards

  -- Quests and leagues

  -- Friends, chat and news

} }
