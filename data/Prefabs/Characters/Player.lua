-- A racer, human or bot. Character comes last because it needs the others when it is created.
return object "Player" {
  tag = "Player", layer = "Player",
  NetworkView {},
  CapsuleController { radius = 0.6, height = 2.8 },
  CharacterPhysics { Prefs = "Data/CharacterPrefs" },
  CharacterNetwork {},
  CharacterCollision { findGroundMask = { "Ground" }, obstaclesMask = { "Obstacles" } },
  CharacterFX {},
  CharacterPet {},
  CharacterRaceEvents {},
  CharacterWeapon {},
  CharacterBot { botCollider = "LookAhead", m_weaponPosition = "WeaponPosition" },
  Character {
    m_characterAnimatorPrefab = "Prefabs/Characters/CharacterAnimation", NameTag = "NameTag", Center = "Center",
  },

  object "CharacterView" {
    object "Marker" {
      position = { 0, 4.5 },
      SpriteRenderer { sprite = "objects/player_marker", sortingLayer = "Foreground" },
      PlayerMarker {},
    },
  },
  object "NameTag" { position = { 0, 4.3 }, WorldText { sortingLayer = "Foreground" } },
  object "Center" { position = { 0, 1.4 } },
  object "WeaponPosition" { position = { 0.9, 1.5 } },

  -- A bot jumps when an obstacle comes within 4.5 units, which carries it over one of up to 8.
  object "LookAhead" {
    layer = "Senses",
    BoxCollider { center = { 2.75, 1 }, size = { 3.5, 3.5 }, isTrigger = true },
    CharacterBotCollider { bot = "Player" },
  },
  object "PVP" {
    tag = "PVPCollider", layer = "Senses",
    BoxCollider { center = { 0, 1.4 }, size = { 1.6, 2.8 }, isTrigger = true },
    PVPCollider { Player = "Player" },
  },
}
