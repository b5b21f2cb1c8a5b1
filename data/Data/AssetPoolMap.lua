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
  { id = "WEAPON_GLAIVE", resourcePath = "Prefabs/Weapons/Glaive", preAllocateCount = 3 },
  { id = "WEAPON_ARROW", resourcePath = "Prefabs/Weapons/Arrow", preAllocateCount = 2 },
  { id = "WEAPON_BOLAS", resourcePath = "Prefabs/Weapons/Bolas", preAllocateCount = 3 },
  { id = "WEAPON_TIME_BOMB", resourcePath = "Prefabs/Weapons/TimeBomb", preAllocateCount = 2 },
  { id = "WEAPON_TEAR_GAS_GRENADE", resourcePath = "Prefabs/Weapons/TearGasGrenade", preAllocateCount = 2 },
  { id = "WEAPON_PRESSURE_MINE", resourcePath = "Prefabs/Weapons/PressureMine", preAllocateCount = 4 },
  { id = "WEAPON_JUNGLE_TRAP", resourcePath = "Prefabs/Weapons/JungleTrap", preAllocateCount = 1 },
  { id = "WEAPON_EGYPT_TRAP", resourcePath = "Prefabs/Weapons/EgyptTrap", preAllocateCount = 1 },
  { id = "WEAPON_SNOW_TRAP", resourcePath = "Prefabs/Weapons/SnowTrap", preAllocateCount = 1 },
  { id = "Weapon_Shield", resourcePath = "Prefabs/Weapons/Shield", preAllocateCount = 2 },
  { id = "Ghost", resourcePath = "Prefabs/Weapons/Wisp", preAllocateCount = 8 },
  { id = "Weapon_Fists", resourcePath = "Prefabs/Weapons/Fists", preAllocateCount = 3 },

  -- Lobby and race screens
  { id = "PlayerLobbyView", resourcePath = "Prefabs/UI/Lobby/PlayerLobbyView", category = "UI" },
  { id = "PlayerStanding", resourcePath = "Prefabs/UI/Race/PlayerStanding", preAllocateCount = 4 },
  { id = "PlayerEventNotificationItem", resourcePath = "Prefabs/UI/Race/PlayerEventNotificationItem", preAllocateCount = 4 },
  { id = "StatusIcon", resourcePath = "Prefabs/UI/Race/StatusIcon", preAllocateCount = 4 },
  { id = "Reward_XP", resourcePath = "Prefabs/UI/Race/Reward_XP", preAllocateCount = 1 },
  { id = "Reward_LeaguePoints", resourcePath = "Prefabs/UI/Race/Reward_LeaguePoints", preAllocateCount = 1 },
  { id = "Reward_coins", resourcePath = "Prefabs/UI/Race/Reward_coins", preAllocateCount = 1 },
  { id = "Reward_diamonds", resourcePath = "Prefabs/UI/Race/Reward_diamonds", preAllocateCount = 1 },
  { id = "Notification_Displaced", resourcePath = "Prefabs/UI/Race/Notifications/Displaced", preAllocateCount = 1 },
  { id = "Notification_Frozen", resourcePath = "Prefabs/UI/Race/Notifications/Frozen", preAllocateCount = 1 },
  { id = "Notification_Invisible", resourcePath = "Prefabs/UI/Race/Notifications/Invisible", preAllocateCount = 1 },
  { id = "Notification_PetScared", resourcePath = "Prefabs/UI/Race/Notifications/PetScared", preAllocateCount = 1 },
  { id = "Notification_PetStolen", resourcePath = "Prefabs/UI/Race/Notifications/PetStolen", preAllocateCount = 1 },
  { id = "Notification_Poison", resourcePath = "Prefabs/UI/Race/Notifications/Poison", preAllocateCount = 1 },
  { id = "Notification_Reflected", resourcePath = "Prefabs/UI/Race/Notifications/Reflected", preAllocateCount = 1 },
  { id = "Notification_Revenant", resourcePath = "Prefabs/UI/Race/Notifications/Revenant", preAllocateCount = 1 },
  { id = "Notification_Seduced", resourcePath = "Prefabs/UI/Race/Notifications/Seduced", preAllocateCount = 1 },
  { id = "Notification_Speed", resourcePath = "Prefabs/UI/Race/Notifications/Speed", preAllocateCount = 1 },
  { id = "Notification_Star", resourcePath = "Prefabs/UI/Race/Notifications/Star", preAllocateCount = 1 },
  { id = "Notification_StarStolen", resourcePath = "Prefabs/UI/Race/Notifications/StarStolen", preAllocateCount = 1 },
  { id = "Notification_Stunned", resourcePath = "Prefabs/UI/Race/Notifications/Stunned", preAllocateCount = 1 },
  { id = "Notification_TapToBreakFree", resourcePath = "Prefabs/UI/Race/Notifications/TapToBreakFree", preAllocateCount = 1 },
  { id = "Notification_Warded", resourcePath = "Prefabs/UI/Race/Notifications/Warded", preAllocateCount = 1 },

  -- Settings and dialogs
  { id = "TransparentOverlay", resourcePath = "Prefabs/UI/TransparentOverlay", category = "UI" },
  { id = "PointArrow", resourcePath = "Prefabs/UI/PointArrow", category = "UI" },
  { id = "NotificationMessage", resourcePath = "Prefabs/UI/NotificationMessage", category = "BOOT" },
  { id = "LanguageButton", resourcePath = "Prefabs/UI/Settings/LanguageButton", category = "UI" },
  { id = "ProgressReward_coins", resourcePath = "Prefabs/UI/Progress/ProgressReward_coins", category = "UI" },
  { id = "ProgressReward_diamonds", resourcePath = "Prefabs/UI/Progress/ProgressReward_diamonds", category = "UI" },

  -- Home, store, gear and cards
  { id = "PromotionPreviewItem", resourcePath = "Prefabs/UI/Store/PromotionPreviewItem", category = "UI" },
  { id = "PromotionRewardItem", resourcePath = "Prefabs/UI/Store/PromotionRewardItem", category = "UI" },
  { id = "GearRewardSlot", resourcePath = "Prefabs/UI/Store/GearRewardSlot", category = "UI" },
  { id = "TabItem", resourcePath = "Prefabs/UI/Store/TabItem", category = "UI" },
  { id = "ShopCharacterIcon", resourcePath = "Prefabs/UI/Home/ShopCharacterIcon", category = "UI" },
  { id = "GearItemButton", resourcePath = "Prefabs/UI/Home/GearItemButton", category = "UI" },
  { id = "Card_Legendary", resourcePath = "Prefabs/UI/Cards/Card_Legendary", category = "UI" },
  { id = "Card_Rare", resourcePath = "Prefabs/UI/Cards/Card_Rare", category = "UI" },
  { id = "Card_Normal", resourcePath = "Prefabs/UI/Cards/Card_Normal", category = "UI" },
  { id = "SkillCard", resourcePath = "Prefabs/UI/Cards/SkillCard", category = "UI" },
  { id = "SmallCard", resourcePath = "Prefabs/UI/Cards/SmallCard", category = "UI" },

  -- Quests and leagues
  { id = "AchievementCard", resourcePath = "Prefabs/UI/Quests/AchievementCard", category = "UI" },
  { id = "DailyQuestCard", resourcePath = "Prefabs/UI/Quests/DailyQuestCard", category = "UI" },
  { id = "ProgressReward_xp", resourcePath = "Prefabs/UI/Progress/ProgressReward_xp", category = "UI" },
  { id = "RanksTableViewItem", resourcePath = "Prefabs/UI/Leaderboards/RanksTableViewItem", category = "UI" },

  -- Friends, chat and news
  { id = "ChatMessage", resourcePath = "Prefabs/UI/Social/ChatMessage", category = "UI" },
  { id = "ChatUserItem", resourcePath = "Prefabs/UI/Social/ChatUserItem", category = "UI" },
  { id = "NewsMessage", resourcePath = "Prefabs/UI/Social/NewsMessage", category = "UI" },
  { id = "FriendsTableViewItem", resourcePath = "Prefabs/UI/Social/FriendsTableViewItem", category = "UI" },
  { id = "FriendsSearchTableViewItem", resourcePath = "Prefabs/UI/Social/FriendsSearchTableViewItem", category = "UI" },
  { id = "GameInviteTableViewItem", resourcePath = "Prefabs/UI/Social/GameInviteTableViewItem", category = "UI" },
  { id = "FriendInviteTableViewItem", resourcePath = "Prefabs/UI/Social/FriendInviteTableViewItem", category = "UI" },

} }
